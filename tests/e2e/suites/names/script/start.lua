-- Names from the battle text table of the sample game, as the scripts read them.

label "top" (function()
  check("a party member's name", DAT_ToName(10) == "Ayla", DAT_ToName(10))
  check("the third party member's name", DAT_ToName(30) == "Cole", DAT_ToName(30))
  check("an id without a name", DAT_ToName(123456) == "", DAT_ToName(123456))
  finish_checks()
end)
