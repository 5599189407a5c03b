-- The scenario road's part of the global script (after the sample's own and the shared checks):
-- the system menus' script hooks take the test's readings right after the save into slot 2 and
-- right after that slot is loaded again, in every Lua state the game makes. The test compares
-- the two "readings:" lines; the sample game itself has no hooks, so its sounds play as usual.

-- The layers a script may have made on the road, by name.
local layer_names = {"BG", "Dusk", "s_aoi", "s_ren"}

local function readings()
  local layers = {}
  for _, name in ipairs(layer_names) do
    if _is_exist(name, 3) then
      layers[#layers + 1] = name
    end
  end
  return "readings: RoadTaken=" .. GetVar("RoadTaken") .. " MusicNo=" .. GetVar("MusicNo") ..
         " layers=" .. table.concat(layers, ",")
end

system_voice = {
  post_save = function()
    print(readings())
    check("the second answer took the road to the town", GetVar("RoadTaken") == 2, GetVar("RoadTaken"))
    check("the theme plays", GetVar("MusicNo") == 1, GetVar("MusicNo"))
    return false
  end,
  post_load = function()
    print(readings())
    check("the loaded game took the road to the town", GetVar("RoadTaken") == 2, GetVar("RoadTaken"))
    checks_done()
    return false
  end,
}
