-- The town below the hill, reached at the end of the prologue's hill road: its square offers the
-- camp and the town's facilities in a choice. Each visit's page shows as the facility closes; what the
-- visit left in "Result" picks the line after it. Leaving the square goes on with the prologue's
-- evening, whose staff roll ends in the title.

-- A facility's kind (`_DAT_Camp`), its goods (the shops') and the page it opens over.
local FACILITIES = {
  {choice = "キャンプ", kind = 1, text = "荷物を広げて、ひと休みした。"},
  {choice = "道具屋", kind = 2, goods = {1, 2, 3, 4, 5, 6}, text = "道具屋の戸をくぐった。"},
  {choice = "両替所", kind = 6, goods = {1, 2, 3, 4}, text = "両替所の窓口をのぞいた。"},
  {choice = "精錬所", kind = 3, text = "精錬所の炉が赤く燃えている。"},
  {choice = "倉庫", kind = 4, text = "倉庫の扉を開けた。"},
  {choice = "配達所", kind = 5, text = "配達所に届いた荷を見た。"},
  {choice = "牧場", kind = 7, text = "牧場の柵にもたれた。"},
}

-- "Result" before a visit: the storage, the deliveries and the barn leave it as it is.
local NOTHING_REPORTED = -1

-- The camp's exit codes: the player asked for the save menu, the load menu or the camp's end.
local CAMP_SAVE, CAMP_LOAD, CAMP_END = 1, 2, 3

-- The line after a visit by the facility's kind and what it reported: the shops report twice
-- what was bought plus what was sold (0 to 3), the refinery 1 when something was refined.
local SHOP_LINES = {
  [0] = "何も買わずに店を出た。",
  [1] = "荷物を売って、財布が少し重くなった。",
  [2] = "買い物を済ませた。",
  [3] = "買って、売って、店を出た。",
}
local AFTER_VISIT = {
  [1] = {[0] = "支度がととのった。"},
  [2] = SHOP_LINES,
  [3] = {[0] = "今日は何も鍛えなかった。", [1] = "鍛えた武器が、炉の光を返した。"},
  [4] = {[NOTHING_REPORTED] = "倉庫の扉を閉めた。"},
  [5] = {[NOTHING_REPORTED] = "配達所をあとにした。"},
  [6] = SHOP_LINES,
  [7] = {[NOTHING_REPORTED] = "仲間たちに手を振って、牧場を出た。"},
}

local function narrate(line)
  say("語り手", nil, line)
end

-- Opens the facility and answers "Result" once its page is left, or nil when the facility did
-- not open. The facility's page is written once the facility has closed: the scene clears its
-- message windows at the end of the step in which another mode took the top, so a page written
-- in that step would wait for a key with nothing shown. The other facilities hold the scene
-- until they close; the camp runs it beneath, and its end writes "Result".
local function visit(facility)
  SetVar("Result", NOTHING_REPORTED)
  if not _DAT_Camp(facility.kind, facility.goods) then
    narrate("今は開いていないようだ。")
    return nil
  end
  repeat
    coroutine.yield()
  until facility.kind ~= 1 or GetVar("Result") ~= NOTHING_REPORTED
  narrate(facility.text)
  return GetVar("Result")
end

-- What the camp's exit code asks of the scene: true when the player ended the camp to leave.
local function follow_camp(code)
  if code == CAMP_SAVE then
    _SaveMenu(false)
    coroutine.yield()
  elseif code == CAMP_LOAD then
    _LoadMenu()
    coroutine.yield()
  end
  return code == CAMP_END
end

label "top" (function()
  local choices = {"丘へ戻る"}
  for _, facility in ipairs(FACILITIES) do
    choices[#choices + 1] = facility.choice
  end
  -- The dusk over the town, under whatever the prologue left.
  _layer("bg_dusk", "", 0, 0, 0, 0, -1, -1, -1)
  while true do
    _name("語り手")
    _text("丘のふもとの町に、灯りがともった。")
    _select(0, false, 1, sixteen(unpack(choices)))
    coroutine.yield()
    local facility = FACILITIES[GetVar("Code")]
    if not facility then
      break
    end
    local result = visit(facility)
    print("town: visited " .. facility.kind .. " Result " .. tostring(result))
    if facility.kind == 1 and follow_camp(result) then
      break
    end
    local line = result and AFTER_VISIT[facility.kind][result]
    if line then
      narrate(line)
    end
  end
  print("town: left")
  return "e", "prologue", "evening"
end)
