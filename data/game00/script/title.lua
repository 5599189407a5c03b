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

-- A new game's party, set up through the bindings: player characters 10 and 20 with 10 leading,
-- valet 110 going along, and three potions to start with.
local function set_up_party()
  BTL_ResetGameData()
  BTL_EnterPlayer(10)
  BTL_EnterPlayer(20)
  _BTL_SetActivePlayer(10)
  BTL_AddValet(110)
  BTL_SetValetActive(110, true)
  _DAT_MakeItem(0x02000001, 3, 0, 16)
  DAT_AddItem()
  DAT_UnselectItem()
  print("title: party of " .. BTL_GetActivePlayer() .. " with " .. BTL_GetValetCount() .. " valet and " ..
        _DAT_GetItemCount(3) .. " item")
end

-- A short scene over the dawn background, with the dawn theme and the guide's voice; the title
-- afterwards shows it in the gallery.
label "new_game" (function()
  set_up_party()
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
