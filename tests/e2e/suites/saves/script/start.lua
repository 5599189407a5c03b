-- Saves written by the scripts. The memory save (script variables that outlive a game) is
-- written here and read back at the next game-state start, in this run and in the next; the
-- line "memory: e2e_runs=<n>" tells the test how many runs wrote it before. A slot save needs a
-- save point, which scripts mark through the message window (not there yet): the save command
-- is refused and writes nothing, which the test sees in the save folder (the recording dismisses
-- the notice telling so). A load of an empty
-- slot must leave the running game alone.

label "top" (function()
  _AddMemoryVerName("e2e_runs")
  local runs = GetVar("e2e_runs")
  print("memory: e2e_runs=" .. runs)
  SetVar("e2e_runs", runs + 1)
  _RedefinitionMemoryVar("e2e_runs")
  SetVar("e2e_runs", 100)
  SetVar("e2e_plain", 5)

  _InitVar(true)
  check("the game-state start puts the memory save's value back", GetVar("e2e_runs") == runs + 1, GetVar("e2e_runs"))
  check("the game-state start clears the other variables", not HasVar("e2e_plain"))

  SetVar("e2e_plain", 6)
  _LoadGameData(3, false)
  coroutine.yield()
  coroutine.yield()
  check("a load of an empty slot leaves the running game as it was", GetVar("e2e_plain") == 6, GetVar("e2e_plain"))

  _SaveGameFile(5, -1)
  coroutine.yield()
  coroutine.yield()
  finish_checks()
end)
