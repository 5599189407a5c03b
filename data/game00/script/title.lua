-- The title's items: "choose" gets the menu's result ("Result": 1 "はじめから", 2 "つづきから",
-- 3 "終了", 4 the steps into the dungeon, 5 "環境設定"), "gallery" the entry of a picture once the
-- scene has shown it.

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

-- The gallery's entries: "Result" is the entry, whose picture the script "title_cg" shows over
-- the sleeping title. The picture's return starts this label again, which then wakes the title.
local showing_picture = false
label "gallery" (function()
  if not showing_picture then
    showing_picture = true
    _CallVisual(GetVar("Result"), "", "", "")
    coroutine.yield()
  end
  showing_picture = false
  print("title: gallery closed")
  ActiveMouse()
  return "r"
end)
