-- The fight's part of the global script: the close request at the recording's end
-- asks the live floor for its readings before the program ends, and ends the suite.
system_voice = {
  pre_quit = function()
    check("the floor still runs when the recording ends", BTL_IsActive())
    checks_done()
    return false
  end,
}
