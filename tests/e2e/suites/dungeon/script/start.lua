-- The dungeon bindings around one floor of the sample dungeon: the answers without a dungeon,
-- then a dungeon made, its first floor loaded, the party placed, and the dungeon given up. Then
-- the walk through the whole sample dungeon by its floor script, one line per floor, and the
-- automatic save of one of its floors loaded: the floor script rebuilds that floor.

local NAN = 0 / 0

label "top" (function()
  SetVar("Difficulty", 1)
  check("difficulty 1 takes the easy table", BTL_GetDropInfName() == "droppedinf_nml_dungeon_t+droppedinf_easy_t",
        BTL_GetDropInfName())
  check("exactly two zeros", select("#", BTL_GetZakoLevel()) == 2 and BTL_GetZakoLevel() == 0)
  check("no facility of an unknown kind opens", _DAT_Camp(9, {3, "x", 5}) == false)
  check("no saved floor", not BTL_HasRestore() and not BTL_RestoreData())
  BTL_SetLatestResult(0)
  check("an unset result outside a dungeon", BTL_GetLatestResult() == -1)
  check("no weather without a dungeon", not BTL_IsRainFloor())
  check("no player without a dungeon", BTL_GetPlayerX() == -2147483648 and BTL_GetPlayerDir() == -1)

  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  check("the dungeon is made", _BTL_Initialize(false))
  check("an unset result reads 0 inside", BTL_GetLatestResult() == 0)
  BTL_SetLatestResult(2)
  check("the flags are unsigned", BTL_SetLatestFlags(4294967295) and BTL_GetLatestFlags() == 4294967295,
        BTL_GetLatestFlags())
  check("the first floor", _BTL_InitFloor(1001, 0, 0, false) ~= 0)
  check("its layout", _BTL_LoadStratum(false))
  check("the player stands where asked", _BTL_SetPlayer(3, 4, 0) and BTL_GetPlayerX() == 3 and BTL_GetPlayerZ() == 4,
        tostring(BTL_GetPlayerX()) .. "," .. tostring(BTL_GetPlayerZ()))
  check("a look at the player", _BTL_LookBoss(0, NAN, NAN, NAN, 90, NAN, NAN, NAN, NAN, 1))
  BTL_Initialized()
  _BTL_Release()
  check("given up", not BTL_IsVisible() and BTL_GetPlayerX() == -2147483648)
  return "j", nil, "walk"
end)

local function weather()
  if BTL_IsRainFloor() then
    return "rain"
  elseif BTL_IsSnowFloor() then
    return "snow"
  end
  return "clear"
end

-- One line per floor that runs.
local function print_floor(prefix, floor)
  local word = DAT_GetUnsigned(6)
  print(string.format("%sstage %X number %d type %d room %dx%d weather %s player %d,%d facing %d enemies %d", prefix,
                      _BTL_GetStageID(floor), word % 0x10000, math.floor(word / 0x10000) % 0x100,
                      BTL_GetRoomSizeX(), BTL_GetRoomSizeZ(), weather(), BTL_GetPlayerX(), BTL_GetPlayerZ(),
                      BTL_GetPlayerDir(), BTL_GetEnemyCount()))
end

-- The save of the walk's second floor, in the automatic slots after the one of the suite's own
-- floor.
local SECOND_FLOOR_SAVE = 102

-- The floor script calls this once a floor runs. On the walk it goes on to the next floor at
-- once, except on the first floor without foes: there it reserves the win and waits while the
-- floor runs, until the floor script's "win_event" has ended it. Entered again from the loaded
-- save (which starts the scripts afresh), it prints the rebuilt floor and stops.
grotto_walker = function(floor)
  if dungeon_walked then
    print_floor("floor: ", floor)
    if BTL_GetEnemyCount() == 0 and not win_reserved then
      win_reserved = true
      check("a win is reserved on a floor without foes", _BTL_ReserveWinEvent())
      repeat
        coroutine.yield()
      until not BTL_IsActive()
      check("the floor won ends with the win's result", BTL_GetLatestResult() == 4, BTL_GetLatestResult())
    end
    return true
  end
  print_floor("restored floor: ", floor)
  return false
end

-- A fresh game with fixed run seeds (game variables 8-11) on the "Normal" difficulty; the floor
-- script sets up the sample party itself. It returns here when the dungeon is left: after the
-- walk, the automatic save of its second floor is loaded, which enters the floor script again
-- on that floor; after that, the suite ends.
label "walk" (function()
  if dungeon_walked then
    check("the walk ends on the last floor", DAT_GetSigned(7) == 1006, DAT_GetSigned(7))
    check("the dungeon is given up", not BTL_IsVisible() and not BTL_IsActive())
    check("no saved floor waits after the walk", not BTL_HasRestore())
    _LoadGameData(SECOND_FLOOR_SAVE, false)
    while true do
      coroutine.yield()
    end
  end
  if GetVar("e2e_walked") == 1 then
    check("the loaded save's floor was rebuilt and left", DAT_GetSigned(7) == 1002, DAT_GetSigned(7))
    check("its saved floor was taken", not BTL_HasRestore())
    finish_checks()
  end
  dungeon_walked = true
  fresh_seeded_game()
  SetVar("e2e_walked", 1)
  return "c", "grotto", "top"
end)
