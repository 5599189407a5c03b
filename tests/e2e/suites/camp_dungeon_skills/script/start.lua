-- The camp's skill menu and shortcuts over the sample dungeon's first floor: a fresh game with
-- fixed run seeds enters the sample dungeon by its floor script, whose first floor then runs until
-- the recording's close request. The recordings open the camp with the menu key (Escape) and
-- either use a skill from the skill menu, or register a healing salve on the first shortcut key
-- from the belongings and then use it through that key on the floor; the test reads the outcome
-- from the automatic saves.

HERBS = 0x02000001
SALVE = 0x02000007

-- Once the first floor is set up the party gets ten SP (game variable 14 is their maximum), so
-- that the skill the recording uses can be paid, and two healing salves in place of its herbs
-- (the herbs are only thrown in the dungeon).
grotto_arranger = function(floor)
  if floor == 1001 then
    DAT_SetSigned(14, 10)
    BTL_OnChangeMP(10)
    print("camp skills: herbs put away " .. tostring(DAT_EraseItem2(HERBS, 3)))
    print("camp skills: salves given " .. tostring(_DAT_MakeItem(SALVE, 2, 0, 0x10) and DAT_AddItem()))
  end
end

label "top" (function()
  fresh_seeded_game()
  return "c", "grotto", "top"
end)
