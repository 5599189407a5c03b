-- The gallery's replay of the scene's town road, the second of the entry "road_hill+road_town",
-- called over the title by `_MeCall`; it returns to the title's label that called it.

label "replay" (function()
  print("road_town: replay")
  _layer("bg_lights", "", 0, 0, 0, 0, -1, -1, -1)
  say("レン", "Me0104", "町の灯りが見えてきたな。")
  return "r"
end)
