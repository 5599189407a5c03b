-- The party, youkon, item-list and selected-item bindings on a game record the suite sets up
-- itself: player characters 10 and 20, valet 110 (added through the globals), and items made
-- from the sample's rows (0x02000001 a potion, 0x03000001 a sword with one append slot).

local POTION = 0x02000001
local SWORD = 0x03000001

local function raises(f, ...)
  return not pcall(f, ...)
end

label "top" (function()
  -- The party.
  check("the flag is required", raises(_BTL_ResetStatus))
  check("a nil flag counts as false", _BTL_ResetStatus(nil) == true)
  check("id 0 never enters", BTL_EnterPlayer(0) == false)
  BTL_EnterPlayer(10)
  BTL_EnterPlayer(20)
  check("the set-up players are present", BTL_IsExistPlayer(10) and BTL_IsExistPlayer(20))
  check("the active player is chosen", _BTL_SetActivePlayer(10) and BTL_GetActivePlayer() == 10)
  check("the previous player wraps to the last", BTL_PrevActivePlayer() == 20, BTL_GetActivePlayer())
  check("the next player wraps to the first", BTL_NextActivePlayer() == 10, BTL_GetActivePlayer())
  check("experience below 0 is stored as 0", BTL_SetPlayerExp(-5) == 0 and BTL_GetPlayerExp() == 0
        and BTL_GetPlayerLevel() == 1)
  check("a new valet is added once", select(2, BTL_AddValet(110)) == true and select(2, BTL_AddValet(110)) == false)
  check("the valet goes along", BTL_SetValetActive(110, true) and BTL_IsValetActive(110))
  check("an unhurt valet is alive", _BTL_IsValetAlive(110))
  check("the valet cap", _BTL_GetValetMaxLevel(0) == 99, _BTL_GetValetMaxLevel(0))

  -- Youkon and youriki.
  BTL_SetYoukon(0)
  check("the party youkon stops at its cap", BTL_SetYoukon(5000) == 999 and BTL_GetYoukon() == 999)
  BTL_SetValetYoukon(110, 1, 20)
  BTL_SetValetYoukon(110, 2, 10)
  BTL_SetValetYoukon(110, 3, 5)
  check("a slot takes the room the others leave", BTL_SetValetYoukon(110, 2, 30) == 15
        and _BTL_GetValetYoukon(110, 2) == 25 and _BTL_GetValetYoukon(110, 4) == 50)
  check("slots outside 1-3 take nothing", BTL_SetValetYoukon(110, 4, 1) == 0 and _BTL_GetValetYoukon(110, 5) == 0)
  check("youriki stops at the last rank's threshold", BTL_GetValetYourikiLimit() == 45
        and BTL_SetValetYouriki(110, 60) == 45 and BTL_GetValetYouriki(110) == 45)

  -- Shortcuts.
  check("both rows", _BTL_SetShortcut(0, 3, POTION, 0))
  check("row 1 keeps a value", _BTL_SetShortcut(20, 0, 0x12000000, 5))
  check("an index past the row", not _BTL_SetShortcut(10, 10, POTION, 0))
  check("top byte 0x11 is refused", not _BTL_SetShortcut(10, 0, 0x11000000, 5))
  check("an item id without a row", not _BTL_SetShortcut(10, 0, 0x02000099, 0))

  -- Items.
  check("no item id 0", not DAT_HasItem(0))
  check("no row, no item", not _DAT_MakeItem(0x02000099, 1, 0, 0) and not DAT_HasSelectItem())
  check("nothing selected: code 2", DAT_CanEquip(10) == 2)
  check("a sword with append 3", _DAT_MakeItem(SWORD, 1, 2, bit32.bor(bit32.lshift(2, 3), bit32.lshift(1, 10))))
  check("a free item: code 3", DAT_CanEquip(10) == 3)
  local flags = DAT_GetSelectItemFlags()
  check("append 3 shows in bit 2 of byte 1", bit32.band(flags, 0x400) ~= 0, flags)
  check("the sword joins the inventory", DAT_AddItem() and DAT_GetSelectItemGroup() == 1)
  local before = DAT_GetSelectItemFlags()
  DAT_SetSelectItemFlags(-1)
  -- Byte 0 keeps bits 0-4 and 6 and takes 5 and 7; the appends follow bits 8 and 10-16 (one slot:
  -- append 1).
  local after = DAT_GetSelectItemFlags()
  check("the preserved bits stay", bit32.band(after, 0x5F) == bit32.band(before, 0x5F) and bit32.band(after, 0xA0) == 0xA0,
        after)
  check("the appends follow the flags", DAT_GetSelectItemAppends() == 1 and bit32.band(after, 0x100) ~= 0, after)
  check("a potion stack", _DAT_MakeItem(POTION, 3, 0, bit32.lshift(2, 3)) and DAT_AddItem())
  check("the stack stops at the row's limit", DAT_SetSelectItemStack(99) and DAT_GetSelectItemStack() == 5)
  check("two slots", _DAT_GetItemCount(3) == 2 and DAT_HasItem(POTION))
  check("the last slot from the end", DAT_SelectItem(-1) and DAT_GetSelectItemID() == POTION)
  check("outside the list", not DAT_SelectItem(0) and not DAT_SelectItem(3) and not DAT_HasSelectItem())
  check("a stored item", DAT_SelectItem(2) and DAT_CanAddStorage() ~= 2)
  DAT_SetStorageLimit(10)
  check("the potion goes to the storage", DAT_AddStorage() and DAT_GetStorageCount() == 1)
  check("a storage position: code 3", DAT_CanEquip(10) == 3)
  check("a slot of the storage is found", DAT_FindStorage() and DAT_GetSelectItemGroup() == 2)
  check("nothing lost after a sacrifice", (function()
    BTL_SetLatestFlags(0x200)
    DAT_LostItem(true)
    return _DAT_GetItemCount(3) == 1
  end)())
  finish_checks()
end)
