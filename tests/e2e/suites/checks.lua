-- Put before each suite's entry script, and between the sample's global script and a suite's
-- own part of it, when the suite is packed (tests/e2e/sample_run.cpp): the lines the harness
-- reads.

-- The frame the game is in, counted from the start at 60 a second.
local function frame()
  return math.floor(GetTimer() * 60 + 0.5)
end

-- Shows a page, waits until it is left, and logs the frame it was left at.
local function page(id, text)
  _text(text)
  _page(id, 0, false)
  coroutine.yield()
  print("page: " .. id .. " left at frame " .. frame())
end

-- One log line per check.
local function check(name, ok, detail)
  if ok then
    print("check: " .. name .. ": ok")
  else
    print("check: " .. name .. ": failed: " .. tostring(detail))
  end
end

-- The suite's last line. A hook the program calls outside the scripts' steps ends a suite with
-- it alone: the recording's own close request then ends the run.
local function checks_done()
  print("checks: done")
end

-- The suite's last line, then the program's end message (the close request would ask the
-- player first), waited for frame by frame.
local function finish_checks()
  checks_done()
  _QuitGame(true)
  while true do
    coroutine.yield()
  end
end

-- The close request at a recording's end on a dungeon floor checks that the floor still runs,
-- logs what `readings` (when given) reads of it, and ends the suite.
local function check_floor_at_close(readings)
  system_voice = {
    pre_quit = function()
      check("the floor still runs when the recording ends", BTL_IsActive())
      if readings then
        readings()
      end
      checks_done()
      return false
    end,
  }
end

-- A fresh game on the "Normal" difficulty whose dungeon runs draw from fixed run seeds (game
-- variables 8-11), so that a recorded dungeon run is the same every time.
local function fresh_seeded_game()
  BTL_ResetGameData()
  SetVar("Difficulty", 0)
  for i, seed in ipairs({0x2F6B1C3D, 0x51A7E9B2, 0x0C4D8F61, 0x7E3A5B19}) do
    DAT_SetUnsigned(7 + i, seed)
  end
end

-- Has the sample dungeon's floor script place units around the player on its first floor once
-- the floor is populated (its `grotto_arranger`): each entry {row, x offset, z offset, facing}
-- at the floor's level, optionally followed by the placing options (1 a leader) and an item row
-- the unit then carries; logs "<prefix>: unit <row> placed <true|false>" for each, with
-- " carries <true|false>" for an entry with an item.
local function arrange_first_floor(prefix, units)
  grotto_arranger = function(floor)
    if floor ~= 1001 then
      return
    end
    local x, z = BTL_GetPlayerX(), BTL_GetPlayerZ()
    local level = _BTL_GetFloorLevel(floor)
    for _, unit in ipairs(units) do
      local id = _BTL_AddAnyUnit(unit[1], x + unit[2], z + unit[3], unit[4], level, unit[5] or 0, 0, 0)
      local line = prefix .. ": unit " .. unit[1] .. " placed " .. tostring(id ~= 0)
      if unit[6] then
        line = line .. " carries " .. tostring(id ~= 0 and _DAT_MakeItem(unit[6], 1, 0, 0) and _BTL_CarryEnemy(id))
      end
      print(line)
    end
  end
end

-- As `arrange_first_floor`, then logs "<prefix>: player at <x>,<z>", the player's cell before
-- the recording plays.
local function arrange_first_floor_from_player(prefix, units)
  arrange_first_floor(prefix, units)
  local place_units = grotto_arranger
  grotto_arranger = function(floor)
    place_units(floor)
    if floor == 1001 then
      print(prefix .. ": player at " .. BTL_GetPlayerX() .. "," .. BTL_GetPlayerZ())
    end
  end
end

-- Gives the party one item, unidentified (1) or identified (2) (the flags' bits 3-4), worn by
-- the member when one is given.
local function give_item(id, identification, wearer)
  local added = _DAT_MakeItem(id, 1, 0, bit32.lshift(identification, 3)) and DAT_AddItem()
  added = added and (wearer == nil or DAT_Equip(wearer))
  DAT_UnselectItem()
  return added
end

-- The entry script's label "top" of a fight of one party member: a fresh game with fixed run
-- seeds and `fight.member` alone enters the sample dungeon by its floor script, which places
-- `fight.units` (entries as `arrange_first_floor` takes them) once the first floor is populated
-- and, when `fight.sp` is given, gives the party that many SP (game variable 14 is their maximum).
-- Before that, `fight.prepare` (when given) runs and the member's first shortcut key takes
-- `fight.on_key_1`: {skill = id, name = text}, logged "<prefix>: <name> on key 1 <true|false>",
-- or {item = id}, one identified item given to the party first, logged "<prefix>: item <id>
-- given <true|false> on key 1 <true|false>".
local function lone_member_fight(prefix, fight)
  arrange_first_floor(prefix, fight.units)
  if fight.sp then
    local place_units = grotto_arranger
    grotto_arranger = function(floor)
      place_units(floor)
      if floor == 1001 then
        DAT_SetSigned(14, fight.sp)
        BTL_OnChangeMP(fight.sp)
      end
    end
  end
  label "top" (function()
    fresh_seeded_game()
    BTL_EnterPlayer(fight.member)
    _BTL_SetActivePlayer(fight.member)
    if fight.prepare then
      fight.prepare()
    end
    local key = fight.on_key_1
    if key.item then
      print(prefix .. ": item " .. key.item .. " given " .. tostring(give_item(key.item, 2)) .. " on key 1 " ..
            tostring(_BTL_SetShortcut(fight.member, 0, key.item, 0)))
    else
      print(prefix .. ": " .. key.name .. " on key 1 " .. tostring(_BTL_SetShortcut(fight.member, 0, key.skill, 0)))
    end
    return "c", "grotto", "top"
  end)
end

-- The ids of the inventory's slots, in order, as "id id ...".
local function inventory_order()
  local ids = {}
  local slot = 1
  while DAT_SelectItem(slot) do
    ids[#ids + 1] = string.format("0x%08X", DAT_GetSelectItemID())
    DAT_UnselectItem()
    slot = slot + 1
  end
  return table.concat(ids, " ")
end

-- The given ids as `inventory_order` writes them.
local function order_of(...)
  local ids = {}
  for _, id in ipairs({...}) do
    ids[#ids + 1] = string.format("0x%08X", id)
  end
  return table.concat(ids, " ")
end

-- The build-up prices of the sample (btConfig 10-13): the top level 99 costs 999999, each level
-- below it trunc((the next one's price x 0.95 + 100) / 10) x 10.
local function level_price(level)
  local price = 999999
  for _ = 99, level + 1, -1 do
    price = math.floor((price * 0.95 + 100) / 10) * 10
  end
  return price
end

-- Makes `count` of an identified item (the flags' bits 3-4: 2) and adds it with `add`
-- (DAT_AddItem, DAT_AddStorage, DAT_AddDelivery).
local function add_identified(id, count, add)
  local added = _DAT_MakeItem(id, count, 0, bit32.lshift(2, 3)) and add()
  DAT_UnselectItem()
  return added
end

-- Calls `read` with each inventory slot holding the item selected.
local function each_slot_of(id, read)
  local slot = 1
  while DAT_SelectItem(slot) do
    if DAT_GetSelectItemID() == id then
      read()
    end
    slot = slot + 1
  end
  DAT_UnselectItem()
end

-- A list's slots as "id xcount ...", read through its select function.
local function slots_of(select)
  local slots = {}
  local slot = 1
  while select(slot) do
    slots[#slots + 1] = string.format("0x%08X x%d", DAT_GetSelectItemID(), DAT_GetSelectItemStack())
    DAT_UnselectItem()
    slot = slot + 1
  end
  return table.concat(slots, " ")
end

-- The slots as `slots_of` writes them, from pairs of id and count.
local function slot_text(...)
  local slots = {}
  local entries = {...}
  for i = 1, #entries, 2 do
    slots[#slots + 1] = string.format("0x%08X x%d", entries[i], entries[i + 1])
  end
  return table.concat(slots, " ")
end

-- Checks the bag, the storage and the deliveries, each as `slot_text` writes them.
local function check_lists(step, bag, storage, deliveries)
  check(step .. ": the bag", slots_of(DAT_SelectItem) == bag, slots_of(DAT_SelectItem))
  check(step .. ": the storage", slots_of(DAT_SelectStorage) == storage, slots_of(DAT_SelectStorage))
  check(step .. ": the deliveries", slots_of(DAT_SelectDelivery) == deliveries, slots_of(DAT_SelectDelivery))
end

-- Follows the sample town's visits (script "town"), whose log line after each visit is
-- "town: visited <kind> Result <value>": the n-th such line must be visits[n][1], and
-- visits[n][2] then reads back what the visit changed. The town's end checks that every visit
-- came and ends the suite. A recording that ends before the town does fails a check naming the
-- visits it reached.
local function follow_town_visits(visits)
  local seen = 0
  local left = false
  system_voice = {
    pre_quit = function()
      if not left then
        check("the recording lasts until the town is left", false,
              "it ended after visit " .. seen .. " of " .. #visits)
        checks_done()
      end
      return false
    end,
  }
  local plain_print = print
  print = function(text)
    plain_print(text)
    if text:find("^town: visited ") then
      seen = seen + 1
      local expected = visits[seen]
      check("visit " .. seen .. " as expected", expected and expected[1] == text, text)
      if expected and expected[1] == text then
        expected[2]()
      end
    elseif text == "town: left" then
      left = true
      check("every visit came", seen == #visits, seen)
      finish_checks()
    end
  end
end
