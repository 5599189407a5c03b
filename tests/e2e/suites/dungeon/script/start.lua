-- The dungeon bindings around one floor of the sample dungeon: the answers without a dungeon,
-- then a dungeon made, its first floor loaded, the party placed, and the dungeon given up.

local NAN = 0 / 0

label "top" (function()
  SetVar("Difficulty", 1)
  check("difficulty 1 takes the easy table", BTL_GetDropInfName() == "droppedinf_nml_dungeon_t+droppedinf_easy_t",
        BTL_GetDropInfName())
  check("exactly two zeros", select("#", BTL_GetZakoLevel()) == 2 and BTL_GetZakoLevel() == 0)
  check("no camp opens yet", _DAT_Camp(2, {3, "x", 5}) == false)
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
  finish_checks()
end)
