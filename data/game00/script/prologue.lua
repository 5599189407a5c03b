-- The sample game's first scene, entered from the title's "はじめから": Aoi and Ren on the hill
-- from dawn to dusk, a choice of where to go, one page for each road (the hill's goes on in the
-- town below it, the scene "town", which comes back to the evening), a staff roll and back to
-- the title.
-- The save point is the scene's start, so a load replays it to the saved page.

label "top" (function()
  _save("top", "夜明けの丘", false)
  _layer("bg_dawn", "", 0, 0, 0, 0, -1, -1, -1)
  _playmusic(1, 1, 100)
  _stand("s_aoi", 4, 0.5, 0)
  say("アオイ", "La0101", "夜が明けてゆく。")
  _stand("s_ren", 5, 0.5, 0)
  say("レン", "Me0101", "ずいぶん早いな、アオイ。")
  say("アオイ", "La0102", "丘の上から、朝の海が見たかったの。")
  -- The day passes: dusk is wiped in over the dawn by the rule "wipe" in one second.
  _layer("bg_dusk", "Dusk", 0, 0, 0, 0, -1, -1, -1)
  _trans("Dusk", "wipe", 1.0)
  _effect(4, 0, 0, 0, 0, 0, 0, "", 1.0, 1000)
  _effect(0, 0, 0, 0, 0, 0, 0, "Dusk", 1000, 1000)
  say("レン", "Me0102", "……気がつけば、もう夕暮れだ。")
  _name("アオイ")
  _playvoice("La0103", false)
  _text("このまま丘に残る？　それとも町へ帰る？")
  _select(0, false, 1, sixteen("丘に残る", "町へ帰る"))
  coroutine.yield()
  -- The road taken, 1 the hill or 2 the town, is saved with the game.
  SetVar("RoadTaken", GetVar("Code") + 1)
  _branch(GetVar("Code"), sixteen("hill", "town"))
  coroutine.yield()
end)

-- Each road is kept for the title's gallery; the town's also gives it the town's lights.
label "hill" (function()
  _SetMemory("road_hill")
  say("レン", "Me0103", "星が出るまで、ここで待とう。")
  return "e", "town", "top"
end)

label "town" (function()
  _SetMemory("road_town")
  _SetMemory("bg_lights")
  say("レン", "Me0104", "町の灯りが見えてきたな。")
  return "j", nil, "evening"
end)

label "evening" (function()
  say("アオイ", "La0104", "明日も、また来ようね。")
  _name("語り手")
  _text("こうして、丘の一日が終わった。")
  _page(1, 0, false)
  coroutine.yield()
  -- The ending roll runs on the music's time, so the theme starts afresh under it; the scene's
  -- pictures go first, so the roll's last frame, kept as the background, is all that stays.
  for _, layer in ipairs({"Dusk", "s_aoi", "s_ren"}) do
    _clear(layer)
  end
  _playmusic(0, 0, 100)
  _playmusic(1, 1, 100)
  print("prologue: staff roll " .. tostring(_BeginStaffroll("staffroll", true)))
  -- Resumed once the roll has ended.
  coroutine.yield()
  _playmusic(0, 0, 100)
  print("prologue: ended")
  return "e", "start", "top"
end)
