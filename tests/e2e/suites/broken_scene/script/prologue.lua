-- A damaged copy of the sample scene, put in the sample's place: a background, a character and a
-- voice the game does not have, then a script error in the middle of a page.

label "top" (function()
  _save("top", "壊れた場面", false)
  _layer("bg_missing", "", 0, 0, 0, 0, -1, -1, -1)
  _stand("s_missing", 4, 0.5, 0)
  _name("アオイ")
  _playvoice("La9999", false)
  _text("この頁の途中で")
  local page = nil
  page.go_on()
end)
