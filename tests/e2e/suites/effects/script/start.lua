-- The effect stage of the recorded runs: numbered effects played alone on a fixed camera. The
-- recording takes a picture at frame 60, before any effect is played, and another at frame 120,
-- after every id but those that build the engine's own parts was played. Then those of 6, 36
-- and 320, each played alone 10 frames before its picture (frames 180, 240 and 360); after the
-- last picture every id that builds the engine's own parts is played once more. Each id is
-- named in the log before it plays ("effects: id N"), so that the sounds it asks for follow
-- its name. Then the ambient scene over the scenario: pictures at frame 430 of the bare
-- scenario, at frame 490 of the scene's flakes and at frame 550 after the scene was released
-- (one a second at least, so that their names keep their order).

local function wait_until_frame(last)
  while frame() < last do
    coroutine.yield()
  end
end

local function effect_stage()
  _TestEffectStage(true)
  wait_until_frame(90)
  print("effects: playing")
  local handed_back = 0
  for _, id in ipairs({0, -1, 106, 108, 109, 717}) do
    if _TestPlayEffect(id, 0, 0, 0, 1) then
      handed_back = handed_back + 1
    end
  end
  -- The ids that build the engine's own parts show even with the default catalogue.
  local shows_alone = {
    [6] = true, [36] = true, [67] = true, [77] = true, [197] = true, [222] = true, [223] = true, [296] = true,
    [320] = true, [373] = true, [385] = true, [394] = true, [396] = true, [397] = true, [398] = true, [435] = true,
    [442] = true, [533] = true, [546] = true, [550] = true, [578] = true, [583] = true, [592] = true, [617] = true,
    [619] = true, [641] = true, [642] = true,
  }
  local function play_named(id)
    print("effects: id " .. id)
    if _TestPlayEffect(id, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5) then
      handed_back = handed_back + 1
    end
  end
  for id = 1, 716 do
    if not shows_alone[id] then
      play_named(id)
    end
  end
  print("effects: played")
  for _, shown in ipairs({{6, 170}, {36, 230}, {320, 350}}) do
    wait_until_frame(shown[2])
    print("effects: showing " .. shown[1])
    _TestPlayEffect(shown[1], 0, 0, 0, 3)
  end
  wait_until_frame(365)
  print("effects: drawing")
  for id = 1, 716 do
    if shows_alone[id] then
      play_named(id)
    end
  end
  print("effects: drawn")
  check("with the default catalogue no id hands an effect back", handed_back == 0, handed_back)
  wait_until_frame(400)
  _TestEffectStage(false)
end

-- Flakes at a fractional rate in a smaller box, seen from a scene camera turned a little.
local function ambient_scene()
  check("no scene runs or shows before the first exec", not _SceneIsActive() and not _SceneIsVisible())
  wait_until_frame(440)
  _SceneSetInfo(0, 1.5, 3, 2.5, "")
  _SceneSetArea(20, 15, -15)
  _SceneSetCamera(0, 10, -5, 0)
  _SceneSetFov(70)
  _SceneExec(true)
  check("the scene runs and shows", _SceneIsActive() and _SceneIsVisible())
  print("effects: scene")
  wait_until_frame(520)
  _SceneRelease()
  check("the released scene neither runs nor shows", not _SceneIsActive() and not _SceneIsVisible())
  print("effects: scene released")
  wait_until_frame(570)
end

label "top" (function()
  effect_stage()
  ambient_scene()
  finish_checks()
end)
