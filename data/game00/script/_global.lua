-- The global script: the functions the program calls by name, and what the scripts share.
-- "reload" runs whenever the script host starts, "init" once per run, "initialized" whenever the
-- game state starts anew.

function reload()
  print("_global: reload")
end

function init()
  print("_global: init")
end

-- `_select` and `_branch` take sixteen texts after their numbers; the unused ones are empty.
function sixteen(...)
  local texts = {...}
  while #texts < 16 do
    texts[#texts + 1] = ""
  end
  return unpack(texts)
end

-- One page of a scene: the speaker's name plate, the voice (when given), the line; waits until
-- the page is left.
function say(speaker, voice, line)
  _name(speaker)
  if voice then
    _playvoice(voice, false)
  end
  _text(line)
  _page(1, 0, false)
  coroutine.yield()
end

-- The storage's capacity: 20 slots, and 10 more for each storage key bought at the shop, up to
-- 50 (the program asks once).
function DAT_GetStorageSettings()
  return 20, 10, 50
end

-- The sample party, set up through the bindings: player characters 10 and 20 with 10 leading,
-- valet 110 going along, and three potions to start with. A new game and the dungeon entered
-- without one take it.
function enter_sample_party()
  BTL_EnterPlayer(10)
  BTL_EnterPlayer(20)
  _BTL_SetActivePlayer(10)
  BTL_AddValet(110)
  BTL_SetValetActive(110, true)
  _DAT_MakeItem(0x02000001, 3, 0, 16)
  DAT_AddItem()
  DAT_UnselectItem()
end

-- A new game state starts with the scenes' own variables declared, so that a save holds them
-- from the start ("_variable.esc" lists them for the developers' viewer).
function initialized()
  print("_global: initialized")
  SetVar("RoadTaken", 0) -- the prologue's road: 1 the hill, 2 the town, 0 not chosen yet
end
