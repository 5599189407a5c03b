-- The sample dungeon, the grotto: its floors 1001-1006 from the first to the last. Each floor is
-- made, laid out and populated, the party placed, and the floor run until the dungeon stops it;
-- then the next floor follows, until the floor table has none or the player has fallen. Then the
-- script returns to its caller.

local FIRST_FLOOR = 1001
local UNSET = -2147483648
local WARDEN = 190 -- the boss of the boss floor
local FACING_NORTH, FACING_SOUTH = 0, 4
local BOSS_FLOOR = 3

-- The stage ranks by stage id: the deeper floors rank higher.
local stage_ranks = {[0x25000001] = 1, [0x25000002] = 1, [0x25000003] = 1,
                     [0x25000004] = 2, [0x25000005] = 2, [0x25000006] = 3}

-- Asked by the dungeon once per floor, with the floor's stage id.
function BTL_GetStageRank(stage)
  return stage_ranks[stage] or 1
end

-- The script variable that keeps the highest grade of a unit family's word the party has found
-- (0: none yet).
local function found_word_variable(base)
  return "GrottoWord" .. base
end

-- Asked by the dungeon when a unit falls, with its base id: the grade of its word that is open,
-- 0 the first, 1 the second. A word found once is not found again: the grade after the one
-- found is open (a family without a word of that grade leaves youkon instead). The warden's
-- second grade is open from the start.
function BTL_GetOpenedKotodama(base)
  local found = GetVar(found_word_variable(base))
  if base == WARDEN then
    return math.max(found, 1)
  end
  return found
end

-- The floor's kind, from the floor word of game variable 6: 0 normal, 2 rest, 3 boss, 4 event.
local function floor_type()
  return math.floor(DAT_GetUnsigned(6) / 0x10000) % 0x100
end

-- The boss floor is one room: the warden stands at its north end, the player at its south end.
local function place_boss_and_player(floor)
  local width, depth = BTL_GetRoomSizeX(), BTL_GetRoomSizeZ()
  local middle = math.floor(width / 2)
  _BTL_AddAnyUnit(WARDEN, middle, 1, FACING_SOUTH, _BTL_GetFloorLevel(floor), 1, 0, 0)
  return _BTL_SetPlayer(middle, depth - 2, FACING_NORTH)
end

-- The recorded floor (game variable 7) made, laid out, populated and started. False when it
-- cannot be made or laid out: the reason is in the log.
local function enter_floor()
  local floor = DAT_GetSigned(7)
  print("grotto: entering floor " .. floor)
  if not _BTL_Initialize(false) or not _BTL_LoadStratum(false) then
    return false
  end
  _BTL_AddInitialEnemy(0, UNSET)
  BTL_AddInitialStop()
  BTL_AddInitialStopSp({5, {1012, 2}, 1013, 1014, 1015})
  BTL_AddInitialTrap_(false)
  BTL_AddInitialItem()
  local placed
  if floor_type() == BOSS_FLOOR then
    placed = place_boss_and_player(floor)
  else
    placed = _BTL_SetPlayer(UNSET, UNSET, FACING_SOUTH)
  end
  if not placed then
    return false
  end
  -- A caller that arranges the floor itself (a test) sets the global `grotto_arranger`, a
  -- function given the floor id, called once the floor is populated and the player placed.
  local arranger = grotto_arranger
  if arranger then
    arranger(floor)
  end
  -- The floor opens on the player, not on the field's own view.
  _BTL_LookPlayer(0)
  BTL_OnInitializedFloor()
  BTL_Initialized()
  print("grotto: floor " .. floor .. " set up")
  BTL_SetVisible(true)
  return _BTL_Run()
end

-- Waits while the dungeon runs the floor. A caller that walks the floors itself (a test) sets
-- the global `grotto_walker`, a function given the floor id that answers whether to go on at
-- once; otherwise the floor runs until the dungeon stops it.
local function floor_ended()
  local walker = grotto_walker
  if walker then
    return walker(DAT_GetSigned(7))
  end
  repeat
    coroutine.yield()
  until not BTL_IsActive()
  return true
end

-- The floor a loaded save was made on, rebuilt from the save and started. False when it cannot
-- be rebuilt: the reason is in the log.
local function resume_floor()
  print("grotto: resuming floor " .. DAT_GetSigned(7))
  if not BTL_RestoreData() then
    return false
  end
  BTL_SetVisible(true)
  return _BTL_Run()
end

-- The latest result's kind once the player has fallen: the walk leaves the dungeon.
local FALLEN = 3

-- The floors from the one entered on, each after the previous one ended, until the player falls.
local function run_floors(entered)
  while entered and floor_ended() and BTL_GetLatestResult() ~= FALLEN and _BTL_NextFloor(false, false, false, false) do
    entered = enter_floor()
  end
end

-- Told by the dungeon when a unit on the floor falls ("kill") or is captured ("seize"):
-- "BtlParam" holds the unit's kind and "BtlResult" 1 when its fall counts (a seize of the first
-- or the automatic kind), else 0. The grotto keeps the last one in "GrottoLastKind" and
-- "GrottoLastResult" and counts the falls in "GrottoFalls" and the seizes in "GrottoSeizes".
local function note_fall(counter)
  SetVar(counter, GetVar(counter) + 1)
  SetVar("GrottoLastKind", GetVar("BtlParam"))
  SetVar("GrottoLastResult", GetVar("BtlResult"))
  return "r"
end

label "kill" (function()
  return note_fall("GrottoFalls")
end)

label "seize" (function()
  return note_fall("GrottoSeizes")
end)

-- Told by the dungeon at a quiet moment after the party captured a foe ("capture": "BtlArg0"
-- the captured unit's kind), gathered youkon ("youkon": "BtlArg1" how many) or found a kotodama
-- ("kotodama": "BtlArg0" its number, "BtlArg1" its grade). The grotto says so, and keeps the
-- grade of a word found.
label "capture" (function()
  print("grotto: captured " .. GetVar("BtlArg0"))
  return "r"
end)

label "youkon" (function()
  print("grotto: youkon " .. GetVar("BtlArg1"))
  return "r"
end)

label "kotodama" (function()
  print("grotto: kotodama " .. GetVar("BtlArg0") .. " grade " .. GetVar("BtlArg1"))
  SetVar(found_word_variable(GetVar("BtlArg0")), GetVar("BtlArg1"))
  return "r"
end)

-- Told by the dungeon once a win reserved on the floor is due, no foe being left: the floor is
-- won and ends the way the developers' "next" ends it; the floors go on from there.
local WON = 4
label "win_event" (function()
  print("grotto: won floor " .. DAT_GetSigned(7))
  BTL_SetLatestResult(WON)
  return "r"
end)

-- Entered again from a save made on a floor, the script goes on on that floor.
label "top" (function()
  if BTL_HasRestore() then
    run_floors(resume_floor())
  else
    if BTL_GetActivePlayer() == 0 then
      enter_sample_party()
    end
    if _BTL_InitFloor(FIRST_FLOOR, 0, 0, false) ~= 0 then
      run_floors(enter_floor())
    end
  end
  _BTL_Release()
  print("grotto: left on floor " .. DAT_GetSigned(7))
  return "r"
end)
