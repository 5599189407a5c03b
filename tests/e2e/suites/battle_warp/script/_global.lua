-- The warp's part of the global script: the close request at the recording's end asks the live
-- floor where the player stands before the program ends, and ends the suite.
system_voice = {
  pre_quit = function()
    check("the floor still runs when the recording ends", BTL_IsActive())
    print("battle_warp: player at " .. BTL_GetPlayerX() .. "," .. BTL_GetPlayerZ())
    checks_done()
    return false
  end,
}
