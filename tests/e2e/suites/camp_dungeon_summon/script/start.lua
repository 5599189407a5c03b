-- Call Companion through the camp over the sample dungeon's first floor: a fresh game with fixed
-- run seeds, whose party has reached level 5 (where Ayla learns the call) and also counts the
-- moss crawler 120 among its companions, enters the sample dungeon by its floor script. Only the
-- cave rat 110 goes onto the floor with the player. The recording opens the camp, chooses the
-- call in the skill menu and then the moss crawler in the companion list; the call is the
-- player's turn.

-- Once the first floor is set up the party gets ten SP (game variable 14 is their maximum), so
-- that the call (6 SP) can be paid.
grotto_arranger = function(floor)
  if floor == 1001 then
    DAT_SetSigned(14, 10)
    BTL_OnChangeMP(10)
  end
end

label "top" (function()
  fresh_seeded_game()
  enter_sample_party()
  check("the moss crawler joins the party", BTL_AddValet(120))
  BTL_SetPlayerLevel(5)
  check("the party is at level 5", BTL_GetPlayerLevel() == 5, BTL_GetPlayerLevel())
  return "c", "grotto", "top"
end)
