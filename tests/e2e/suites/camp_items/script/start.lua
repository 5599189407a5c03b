-- The party's belongings in the camp over a page of the scene. The party carries a stack of
-- herbs, a short sword, a buckler and an unidentified ring. In the first visit the recording
-- opens the belongings (Return on the first command), moves to the sword (Down twice: the sort
-- row comes first), opens its action menu (Return), takes a screenshot, equips it (Return),
-- closes the list and the camp (Escape twice) and leaves the page (Return). The second visit
-- takes the sword off the same way. The page after each visit reads the sword's wearer back.
-- Then the party gets a reading scroll (an appraisal item): in the third visit the recording
-- uses it (the scroll's action menu and its first command) and chooses the ring in the
-- appraisal picker, which the town refuses; the ring stays unidentified and the scroll stays.

local HERB, SWORD, BUCKLER, RING, SCROLL = 0x02000001, 0x03000001, 0x04000001, 0x05000002, 0x02000003

-- The flags' bits 3-4: 1 unidentified, 2 identified.
local function add_item(id, count, identification)
  return _DAT_MakeItem(id, count, 0, bit32.lshift(identification, 3)) and DAT_AddItem()
end

-- The wearer of the inventory's second slot, the sword.
local function sword_wearer()
  local owner = DAT_SelectItem(2) and DAT_GetSelectItemID() == SWORD and DAT_GetSelectItemOwner()
  DAT_UnselectItem()
  return owner
end

local function visit(number, text)
  check("the camp opens for visit " .. number, _DAT_Camp(1))
  page(number, text)
end

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  check("the party's belongings", add_item(SWORD, 1, 2) and add_item(BUCKLER, 1, 2) and add_item(RING, 1, 1))
  check("the ring is not identified", DAT_SelectItem(4) and DAT_GetSelectItemID() == RING
        and bit32.band(DAT_GetSelectItemFlags(), 0x18) == 0x08, DAT_GetSelectItemFlags())
  DAT_UnselectItem()
  -- A save point: the camp's actions are saved at once from here on.
  _save("top", "The belongings", false)
  visit(1, "The sword is put on.")
  check("member 10 wears the sword", sword_wearer() == 10, sword_wearer())
  visit(2, "The sword is taken off.")
  check("nobody wears the sword", sword_wearer() == 0, sword_wearer())
  check("the herbs are still there", DAT_SelectItem(1) and DAT_GetSelectItemStack() == 3)
  DAT_UnselectItem()
  check("a reading scroll", add_item(SCROLL, 1, 2))
  visit(3, "The ring is not appraised in town.")
  check("the ring is still unidentified", DAT_SelectItem(4) and DAT_GetSelectItemID() == RING
        and bit32.band(DAT_GetSelectItemFlags(), 0x18) == 0x08, DAT_GetSelectItemFlags())
  check("the scroll is still there", DAT_SelectItem(5) and DAT_GetSelectItemID() == SCROLL
        and DAT_GetSelectItemStack() == 1, DAT_GetSelectItemID())
  DAT_UnselectItem()
  finish_checks()
end)
