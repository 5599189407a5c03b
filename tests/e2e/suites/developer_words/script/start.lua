-- The developers' words on a running floor of the sample dungeon: a fresh game with fixed run
-- seeds enters the sample dungeon by its floor script, whose first floor then runs until the
-- recording's close request. The recording holds the Applications key and types the words.
label "top" (function()
  BTL_ResetGameData()
  SetVar("Difficulty", 0)
  for i, seed in ipairs({0x2F6B1C3D, 0x51A7E9B2, 0x0C4D8F61, 0x7E3A5B19}) do
    DAT_SetUnsigned(7 + i, seed)
  end
  return "c", "grotto", "top"
end)
