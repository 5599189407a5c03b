-- The title's items: "choose" gets the menu's result ("Result": 1 "はじめから", 2 "つづきから",
-- 3 "終了"), "gallery" the dawn background once the scene has shown it.

label "choose" (function()
  local chosen = GetVar("Result")
  print("title: chose " .. chosen)
  if chosen == 1 then
    return "j", nil, "new_game"
  elseif chosen == 2 then
    _LoadMenu()
    coroutine.yield()
    print("title: load menu closed")
    ActiveMouse()
    return "r"
  end
  _QuitGame(true)
  while true do
    coroutine.yield()
  end
end)

-- A short scene over the dawn background, with the dawn theme and the guide's voice; the title
-- afterwards shows it in the gallery.
label "new_game" (function()
  _layer("bg_dawn", "", 0, 0, 0, 0, -1, -1, -1)
  _playmusic(1, 1, 100)
  _name("案内役")
  _playvoice("La0001", false)
  _text("夜が明けてゆく。")
  _page(1, 0, false)
  coroutine.yield()
  print("title: scene ended")
  return "e", "start", "top"
end)

label "gallery" (function()
  _layer("bg_dawn", "", 0, 0, 0, 0, -1, -1, -1)
  _playvoice("La0002", false)
  _text("夜明けの丘。")
  _page(1, 0, false)
  coroutine.yield()
  return "e", "start", "top"
end)
