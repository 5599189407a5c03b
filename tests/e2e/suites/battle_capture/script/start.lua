-- A capture on the sample dungeon's first floor: a fresh game with fixed run seeds and a party of
-- Ayla and the grotto tamer, a companion that binds the foe beside it, enters the sample dungeon
-- by its floor script, which places a cave pickpocket south-west of the player (beside the
-- companion) once the floor is populated; the recording then lets the turns pass.
local TAMER, PICKPOCKET = 180, 130
local NORTH_EAST = 1

grotto_arranger = function(floor)
  if floor ~= 1001 then
    return
  end
  local x, z = BTL_GetPlayerX(), BTL_GetPlayerZ()
  local id = _BTL_AddAnyUnit(PICKPOCKET, x - 1, z + 1, NORTH_EAST, _BTL_GetFloorLevel(floor), 0, 0, 0)
  print("battle_capture: unit " .. PICKPOCKET .. " placed " .. tostring(id ~= 0))
end

label "top" (function()
  fresh_seeded_game()
  BTL_EnterPlayer(10)
  _BTL_SetActivePlayer(10)
  BTL_AddValet(TAMER)
  BTL_SetValetActive(TAMER, true)
  return "c", "grotto", "top"
end)
