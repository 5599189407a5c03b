-- The camp suite's part of the global script: the close request at the recording's end checks
-- where the player stands against the cell the first floor placed it on, and ends the suite.
check_floor_at_close(function()
  local dx, dz = BTL_GetPlayerX() - first_floor_x, BTL_GetPlayerZ() - first_floor_z
  check("the player walked one cell, after the camp had closed", dx == 0 and dz == 1,
        tostring(dx) .. "," .. tostring(dz))
  check("the camp left the active member as it was", DAT_GetSigned(0) == 10, DAT_GetSigned(0))
end)
