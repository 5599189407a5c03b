-- The town's facilities, entered straight from the start with a fresh game (the title and the
-- prologue are the camp_town suite's road): the sample party with a short sword and the money of
-- the suite's global part, and two healing salves and a herb waiting as deliveries.

local HERB, SWORD, SALVE = 0x02000001, 0x03000001, 0x02000007

label "top" (function()
  BTL_ResetGameData()
  enter_sample_party()
  DAT_SetSigned(3, facilities_money)
  check("the sword and the deliveries", add_identified(SWORD, 1, DAT_AddItem)
        and add_identified(SALVE, 2, DAT_AddDelivery) and add_identified(HERB, 1, DAT_AddDelivery))
  return "e", "town", "top"
end)
