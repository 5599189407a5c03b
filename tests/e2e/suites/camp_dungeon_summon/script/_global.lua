-- The suite's part of the global script: the close request at the recording's end checks that
-- the floor still runs and that both companions are still the party's, and ends the suite.
check_floor_at_close(function()
  check("the cave rat and the moss crawler are still the party's companions",
        BTL_IsValetExist(110) and BTL_IsValetExist(120))
end)
