-- The gallery's pictures, called over the title by `_CallVisual`: the label named by an entry's
-- first picture shows it full screen until a click, and "normal" stands in for an entry without
-- a label of its own. Each returns to the title's label that called it.

-- One page of the picture with its line; waits until it is left.
local function show(picture, voice, line)
  _layer(picture, "", 0, 0, 0, 0, -1, -1, -1)
  _playvoice(voice, false)
  _text(line)
  _page(1, 0, false)
  coroutine.yield()
end

label "normal" (function()
  _text("……")
  _page(1, 0, false)
  coroutine.yield()
  return "r"
end)

label "bg_dawn" (function()
  print("title_cg: bg_dawn")
  show("bg_dawn", "La0002", "夜明けの丘。")
  return "r"
end)

label "bg_dusk" (function()
  print("title_cg: bg_dusk")
  show("bg_dusk", "La0002", "夕暮れの丘。")
  return "r"
end)

label "bg_lights" (function()
  print("title_cg: bg_lights")
  show("bg_lights", "La0002", "町の灯り。")
  return "r"
end)
