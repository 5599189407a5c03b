-- The gallery's replay of the scene's hill road, the first of the entry "road_hill+road_town",
-- called over the title by `_MeCall`; it returns to the title's label that called it.

label "replay" (function()
  print("road_hill: replay")
  _layer("bg_dusk", "", 0, 0, 0, 0, -1, -1, -1)
  say("レン", "Me0103", "星が出るまで、ここで待とう。")
  return "r"
end)
