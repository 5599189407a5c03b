-- The suite's part of the global script: the close request at the recording's end reads the
-- inventory and ends the suite.
check_floor_at_close(function()
  check("the buckler is in the bag", DAT_HasItem(BUCKLER))
  check("the party's herbs are still there", DAT_HasItem(0x02000001))
  -- The ring's identification bits (3-4): 2 identified.
  local ring_flags
  for slot = 1, 15 do
    if DAT_SelectItem(slot) and DAT_GetSelectItemID() == RING then
      ring_flags = DAT_GetSelectItemFlags()
    end
    DAT_UnselectItem()
  end
  check("the ring is identified", ring_flags and bit32.band(ring_flags, 0x18) == 0x10, ring_flags)
  check("the reading scroll was used up", not DAT_HasItem(SCROLL))
end)
