-- The global script: the functions the program calls by name. "reload" runs whenever the
-- script host starts, "init" once per run, "initialized" whenever the game state starts anew.

function reload()
  print("_global: reload")
end

function init()
  print("_global: init")
end

-- A new game state starts with the scenes' own variables declared, so that a save holds them
-- from the start ("_variable.esc" lists them for the developers' viewer).
function initialized()
  print("_global: initialized")
  SetVar("RoadTaken", 0) -- the prologue's road: 1 the hill, 2 the town, 0 not chosen yet
end
