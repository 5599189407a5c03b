-- The entry script: the title screen, built from the title's data files. The items' labels are
-- in the script "title"; a finished scene comes back here to build the title afresh, so the
-- entries it unlocked show.

label "top" (function()
  print("start: top")
  LoadTitleScranbleData("title_key")
  LoadTitleNameData("title_names")
  LoadTitleBalloonData("title_balloons")
  LoadTitleFlagData(990)
  LoadTitlePageData("title_pages")
  InitTitle()
  _AddTitleItem("title", -1, "title_anim")
  EndAddTitleItem()
  _ExecTitle()
  -- The title now lies over this script, which waits under it (a jump or return would take the
  -- top process, the title, with it). This script runs again only once an item's label has ended
  -- the title, naming the scene to enter in `title_scene`; the scene then takes this script's
  -- place, alone on the stack, where it may keep a save point. The dungeon's floor script
  -- ("grotto") is called instead and returns here.
  print("start: idle")
  repeat
    coroutine.yield()
  until title_scene
  local scene = title_scene
  title_scene = nil
  if scene == "grotto" then
    -- The dungeon is called: it comes back here when it is left, and the title is built afresh.
    return "c", scene, "top"
  end
  return "e", scene, "top"
end)
