-- The global script: the functions the program calls by name. "reload" runs whenever the
-- script host starts, "init" once per run, "initialized" whenever the game state starts anew.

function reload()
  print("_global: reload")
end

function init()
  print("_global: init")
end

function initialized()
  print("_global: initialized")
end
