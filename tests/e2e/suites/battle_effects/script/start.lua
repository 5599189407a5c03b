-- The effects' monsters beside the player on the sample dungeon's first floor: a fresh game with
-- fixed run seeds enters the sample dungeon by its floor script, which places the ooze south of
-- the player (the way it faces), the pickpocket east, the jostler west and the howler north-east
-- once the floor is populated; the recording then plays the player's turns until its close
-- request.
local OOZE, PICKPOCKET, JOSTLER, HOWLER = 160, 130, 140, 150
local NORTH, EAST, WEST = 0, 2, 6

grotto_arranger = function(floor)
  if floor ~= 1001 then
    return
  end
  local x, z = BTL_GetPlayerX(), BTL_GetPlayerZ()
  local level = _BTL_GetFloorLevel(floor)
  for _, unit in ipairs({{OOZE, x, z + 1, NORTH}, {PICKPOCKET, x + 1, z, WEST}, {JOSTLER, x - 1, z, EAST},
                         {HOWLER, x + 1, z - 1, WEST}}) do
    local id = _BTL_AddAnyUnit(unit[1], unit[2], unit[3], unit[4], level, 0, 0, 0)
    print("battle_effects: unit " .. unit[1] .. " placed " .. tostring(id ~= 0))
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
