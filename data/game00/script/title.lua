-- The title's items: "choose" gets the menu's result ("Result": 1 "はじめから", 2 "つづきから",
-- 3 "終了", 4 the steps into the dungeon, 5 "環境設定"); "gallery" opens the gallery, whose
-- items call "turn", "picture" and "roads".

-- A new game: the game state starts afresh (the record of a game played before goes), then the
-- global script's party comes, reported in the log.
local function set_up_party()
  _InitVar(true)
  BTL_ResetGameData()
  enter_sample_party()
  print("title: party of " .. BTL_GetActivePlayer() .. " with " .. BTL_GetValetCount() .. " valet and " ..
        _DAT_GetItemCount(3) .. " item")
end

label "choose" (function()
  local chosen = GetVar("Result")
  print("title: chose " .. chosen)
  if chosen == 1 or chosen == 4 then
    -- The entry script below enters the scene, or the dungeon's floor script, once the title has
    -- gone. The title sleeps under this script: woken, it ends in its next update.
    set_up_party()
    title_scene = chosen == 1 and "prologue" or "grotto"
    ExitTitle()
    ActiveMouse()
    return "r"
  elseif chosen == 2 then
    _LoadMenu()
    coroutine.yield()
    print("title: load menu closed")
    ActiveMouse()
    return "r"
  elseif chosen == 5 then
    -- The settings dialog runs to its end inside the call.
    _OpenConfig()
    print("title: settings closed")
    ActiveMouse()
    return "r"
  end
  _QuitGame(true)
  while true do
    coroutine.yield()
  end
end)

-- The gallery, the title's mode 0 of two pages (data "gallery"): the title's items give way to
-- the page's, and "turn" pages on or goes back to the title's own items.
local gallery_mode = 0

local function show_items(definitions, animations)
  BeginAddTitleItem()
  _AddTitleItem(definitions, -1, animations)
  EndAddTitleItem()
end

local function show_gallery_page()
  show_items("gallery", "")
  print("title: gallery page " .. GetTitlePage())
  ActiveMouse()
  return "r"
end

label "gallery" (function()
  SetTitleMode(gallery_mode)
  if GetTitlePage() < 1 then
    SetTitlePage(1)
  end
  return show_gallery_page()
end)

-- "Result": 1001 back a page, 1002 on a page, 1003 back to the title.
label "turn" (function()
  local chosen = GetVar("Result")
  if chosen == 1003 then
    SetTitleMode(-1)
    show_items("title", "title_anim")
    print("title: gallery closed")
    ActiveMouse()
    return "r"
  end
  if chosen == 1001 then
    BackTitlePage()
  else
    NextTitlePage()
  end
  return show_gallery_page()
end)

-- A label that calls another script over the sleeping title: the call's return starts the
-- label again, which then wakes the title.
local function calling_label(name, call)
  local calling = false
  label(name)(function()
    if not calling then
      calling = true
      call()
      coroutine.yield()
    end
    calling = false
    ActiveMouse()
    return "r"
  end)
end

-- A picture entry ("Result"), shown full screen by the script "title_cg".
calling_label("picture", function()
  print("title: picture " .. GetVar("Result"))
  _CallVisual(GetVar("Result"), "", "", "")
end)

-- The entry of the two roads home: a menu of the roads, the ones not taken yet greyed out. The
-- chosen road comes to "_mecall".
label "roads" (function()
  _MeMenu(GetVar("Result"), "丘に残る", "町へ帰る", "", "", "", "", "", "")
  ActiveMouse()
  return "r"
end)

-- The road chosen ("Result": 0 the hill, 1 the town), replayed by its own script's "replay".
calling_label("_mecall", function()
  print("title: road " .. GetVar("Result"))
  _MeCall(GetVar("Result"), "replay")
end)
