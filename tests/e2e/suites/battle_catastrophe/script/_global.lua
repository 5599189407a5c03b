-- The catastrophe's part of the global script: the close request at the recording's end checks
-- that the floor still runs, that the spell left nothing registered (the trap markers the floor's
-- puppets keep aside) and let go of the effects' camera work, logs both counts and ends the suite.
check_floor_at_close(function()
  local registered, holds = _TestEffectCounts()
  print("battle_catastrophe: effects registered " .. registered .. ", camera work holds " .. holds)
  check("no effect is left registered after the spell", registered == 0)
  check("the spell let go of the camera work", holds == 0)
end)
