-- The rules' turns' part of the global script: the close request at the recording's end asks the
-- live floor for its readings before the program ends, and ends the suite. The player's cell as
-- the floor's functions read it goes to the log.
system_voice = {
  pre_quit = function()
    check("the floor still runs when the recording ends", BTL_IsActive())
    check("the player stands on the floor", BTL_GetPlayerX() ~= -2147483648, BTL_GetPlayerX())
    print("battle: the player stands at " .. BTL_GetPlayerX() .. "," .. BTL_GetPlayerZ())
    checks_done()
    return false
  end,
}
