-- The town's facilities, entered straight from the start with a fresh game (the title and the
-- prologue are the camp_town suite's road); the suite's global part sets up the party.

label "top" (function()
  BTL_ResetGameData()
  enter_facilities_party()
  return "e", "town", "top"
end)
