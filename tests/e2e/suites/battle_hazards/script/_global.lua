-- The hazards' turns' part of the global script: the close request at the recording's end asks
-- the live floor and the floor script's counts for their readings before the program ends, and
-- ends the suite.
system_voice = {
  pre_quit = function()
    check("the floor still runs when the recording ends", BTL_IsActive())
    print("battle_hazards: falls " .. GetVar("GrottoFalls") .. " last kind " .. GetVar("GrottoLastKind") ..
          " result " .. GetVar("GrottoLastResult"))
    checks_done()
    return false
  end,
}
