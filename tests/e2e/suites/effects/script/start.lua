-- The effect stage of the recorded runs: numbered effects played alone on a fixed camera. First
-- every id is played once on the stage, each named in the log before it plays ("effects: id N"),
-- so that the sounds it asks for follow its name. Then the ambient scene over the scenario:
-- pictures at frame 430 of the bare scenario, at frame 490 of the scene's flakes and at frame 550
-- after the scene was released. Then the shown rows, one picture each: from frame 600 every 20
-- frames the stage is emptied and the effects' generator set (`_TestShowEffect`), a row's effect
-- is played and named ("effects: showing <golden>"), and the recording takes its picture 10 frames
-- later; the first picture is of the empty stage. The rows are the one table of shown effects:
-- id, scale, the golden its picture is compared with, and for a short-lived effect `after`: how
-- many frames before its picture it is played instead (at most 19: after the picture of the row
-- before it). A `continued` row plays nothing: its picture is taken later in the play of the row
-- before it (an effect that changes over more than one row's time). A row's `p1` is the
-- request's first parameter, passed as a whole number when `whole` is true (as the pop-ups read
-- it), `p2` its second, `y` the height it is played at, `z` how far behind the stage's centre,
-- and `dir` its facing.
local shown_rows = {
  {id = 6, scale = 3, golden = "effects_id6"},
  {id = 36, scale = 3, golden = "effects_id36"},
  {id = 166, scale = 3, golden = "effects_id166", after = 4},
  {id = 173, scale = 3, golden = "effects_id173"},
  {id = 320, scale = 3, golden = "effects_id320"},
  {id = 555, scale = 1, golden = "effects_id555_early_drift", after = 15},
  {continued = true, golden = "effects_id555_drift"},
  {continued = true, golden = "effects_id555_leave"},
  {id = 600, scale = 3, golden = "effects_id600"},
  {id = 22, scale = 3, golden = "effects_id22_winding", after = 10, p1 = 3},
  {continued = true, golden = "effects_id22"},
  {id = 214, scale = 3, golden = "effects_id214_swirls", after = 7},
  {continued = true, golden = "effects_id214"},
  {id = 507, scale = 3, golden = "effects_id507", after = 12},
  {id = 29, scale = 3, golden = "effects_id29"},
  {id = 693, scale = 1, golden = "effects_id693", p1 = 305, whole = true},
  {id = 481, scale = 1, golden = "effects_id481", after = 18},
  {id = 578, scale = 3, golden = "effects_id578", after = 18},
  {id = 569, scale = 2, golden = "effects_id569", p1 = 0.5, calls = 10, every = 12, after = 2},
  {id = 110, scale = 2, golden = "effects_id110", y = 10, p1 = -1},
  {id = 114, scale = 2, golden = "effects_id114", p1 = 20, p2 = 5, dir = 1, after = 15},
  {id = 122, scale = 2, golden = "effects_id122", y = 9, p1 = 0.5, after = 36},
  {id = 99, scale = 1.5, golden = "effects_id99", p1 = 4, dir = 1, after = 42},
  {id = 149, scale = 0.25, golden = "effects_id149", after = 36},
  {id = 99, scale = 2, golden = "effects_id99_shatter", after = 51},
  {id = 59, scale = 1, golden = "effects_id59", after = 30},
  {id = 58, scale = 3, golden = "effects_id58", after = 27},
  {id = 665, scale = 2, golden = "effects_id665", after = 54},
  {id = 462, scale = 1, golden = "effects_id462", after = 18, p1 = 0.4, tx = 15},
  {id = 143, scale = 1, golden = "effects_id143", after = 30, p1 = 3, dir = 2},
  {id = 492, scale = 3, golden = "effects_id492", after = 54},
  {id = 510, scale = 3, golden = "effects_id510", after = 15},
  {id = 100, scale = 2, golden = "effects_id100", p1 = 2, after = 30},
  {id = 669, scale = 0.5, golden = "effects_id669", after = 60},
  {id = 107, scale = 2, golden = "effects_id107", p1 = 2, after = 30},
  {id = 128, scale = 3, golden = "effects_id128", after = 27},
  {id = 7, scale = 2, golden = "effects_id7", after = 12},
  {id = 558, scale = 3, golden = "effects_id558", after = 30},
  {id = 129, scale = 2, golden = "effects_id129", p1 = 1, after = 36},
  {id = 146, scale = 0.5, golden = "effects_id146", after = 30},
  {id = 146, scale = 0.5, golden = "effects_id146_shatter", after = 81},
  {id = 348, scale = 2, golden = "effects_id348", p1 = 3, after = 30},
  {id = 487, scale = 1, golden = "effects_id487", after = 30},
  {id = 671, scale = 6, golden = "effects_id671", after = 18},
  {id = 653, scale = 1, golden = "effects_id653", y = -15, z = 40, after = 72},
  {id = 19, scale = 3, golden = "effects_id19", p1 = 1, p2 = 4, tx = 12},
  {id = 73, scale = 0.5, golden = "effects_id73_burst", p1 = 0.1, p2 = 2, tx = 6},
  {id = 242, scale = 7, golden = "effects_id242", after = 36},
  {id = 105, scale = 1, golden = "effects_id105", after = 90},
  {id = 137, scale = 3, golden = "effects_id137", dir = 1, after = 9},
  {id = 138, scale = 3, golden = "effects_id138", dir = 1, after = 9},
  {id = 541, scale = 2, golden = "effects_id541", after = 6},
  {id = 538, scale = 1, golden = "effects_id538", after = 12},
  {id = 342, scale = 3, golden = "effects_id342", p1 = 0.5, after = 36},
  {id = 104, scale = 2, golden = "effects_id104", p1 = 1, dir = 1, after = 30},
  {id = 576, scale = 3, golden = "effects_id576", after = 30, dir = 1.5708},
  {id = 513, scale = 3, golden = "effects_id513", after = 24},
  {id = 618, scale = 2, golden = "effects_id618", after = 21},
  {id = 551, scale = 1, golden = "effects_id551", after = 12, dir = 1.5708},
  {id = 224, scale = 2, golden = "effects_id224", after = 24},
  {id = 180, scale = 3, golden = "effects_id180", after = 18},
  {id = 688, scale = 1, golden = "effects_id688", after = 30},
  {id = 535, scale = 1, golden = "effects_id535", after = 24},
  {id = 337, scale = 3, golden = "effects_id337", after = 30},
  {id = 655, scale = 3, golden = "effects_id655", after = 42},
  {id = 131, scale = 2, golden = "effects_id131", dir = 1, after = 12},
  {id = 151, scale = 2, golden = "effects_id151", p1 = 7, dir = 1, after = 9},
  {id = 134, scale = 3, golden = "effects_id134", after = 6},
  {id = 60, scale = 6, golden = "effects_id60", after = 18},
  {id = 530, scale = 1, golden = "effects_id530", after = 24},
  {id = 409, scale = 12, golden = "effects_id409", after = 30},
  {id = 409, scale = 12, golden = "effects_id409_fade", after = 132},
  {id = 239, scale = 2, golden = "effects_id239", p1 = 1, tx = 12, after = 30},
  {id = 76, scale = 2, golden = "effects_id76", p1 = 0.5, p2 = 4, tx = 12, after = 33},
  {id = 547, scale = 1, golden = "effects_id547", after = 12},
  {id = 697, scale = 3, golden = "effects_id697", after = 30},
  {id = 698, scale = 3, golden = "effects_id698", after = 30},
  {id = 705, scale = 3, golden = "effects_id705", after = 18},
  {id = 220, scale = 2, golden = "effects_id220", after = 60, dir = 1.5708},
  {id = 221, scale = 3, golden = "effects_id221", after = 138},
  {id = 603, scale = 3, golden = "effects_id603_cell0", p1 = 0},
  {id = 603, scale = 3, golden = "effects_id603_cell13", p1 = 13},
  {id = 700, scale = 2, golden = "effects_id700", after = 24},
  {id = 72, scale = 3, golden = "effects_id72", tx = 20, after = 40},
  {id = 41, scale = 3, golden = "effects_id41", after = 9},
  {id = 25, scale = 1.5, golden = "effects_id25_burst", p1 = 2, after = 80},
  {id = 713, scale = 2, golden = "effects_id713", after = 42},
  {id = 31, scale = 3, golden = "effects_id31", after = 40},
  {id = 241, scale = 6, golden = "effects_id241", after = 30},
  {id = 617, scale = 4, golden = "effects_id617", after = 24},
  {id = 236, scale = 2, golden = "effects_id236", after = 30},
  {id = 278, scale = 4, golden = "effects_id278", after = 30},
  {id = 554, scale = 1, golden = "effects_id554", after = 9, dir = 1.5708},
  {id = 706, scale = 3, golden = "effects_id706", after = 60},
  {id = 195, scale = 3, golden = "effects_id195", after = 15, dir = 1.5708},
  {id = 616, scale = 2, golden = "effects_id616", after = 15},
  {id = 201, scale = 3, golden = "effects_id201", p1 = -45, dir = 1, after = 12},
  {id = 310, scale = 3, golden = "effects_id310", p1 = 30, dir = -1, after = 12},
  {id = 323, scale = 3, golden = "effects_id323", p1 = 60, dir = 1, after = 12},
  {id = 23, scale = 3, golden = "effects_id23", p1 = 3, after = 36},
  {id = 392, scale = 2, golden = "effects_id392", p1 = 3, after = 40},
  {id = 88, scale = 1, golden = "effects_id88", z = 30, after = 12},
  {id = 285, scale = 3, golden = "effects_id285", after = 9},
  {id = 395, scale = 2, golden = "effects_id395", after = 12},
  {id = 205, scale = 3, golden = "effects_id205", after = 18},
  {id = 186, scale = 3, golden = "effects_id186", after = 6},
  {id = 190, scale = 10, golden = "effects_id190", dir = 1.5708, after = 24},
  {id = 37, scale = 3, golden = "effects_id37", after = 30},
  {id = 365, scale = 3, golden = "effects_id365", after = 30},
  {id = 38, scale = 1, golden = "effects_id38", after = 30},
  {id = 93, scale = 2, golden = "effects_id93", after = 30},
  {id = 396, scale = 1, golden = "effects_id396", after = 12},
  {id = 388, scale = 2, golden = "effects_id388", after = 40},
  {id = 210, scale = 7, golden = "effects_id210", after = 18},
  {id = 197, scale = 3, golden = "effects_id197", after = 18},
  {id = 202, scale = 4, golden = "effects_id202", after = 24},
  {id = 436, scale = 1, golden = "effects_id436", tx = 10, after = 66},
  {id = 439, scale = 2, golden = "effects_id439", tx = 12, after = 126},
  {id = 444, scale = 2, golden = "effects_id444", p1 = 4, after = 8},
  {id = 447, scale = 4, golden = "effects_id447", tx = 8, after = 115},
  {id = 445, scale = 3, golden = "effects_id445", tx = 6, after = 95},
  {id = 672, scale = 3, golden = "effects_id672", after = 15},
  {id = 415, scale = 4, golden = "effects_id415", after = 40},
  {id = 77, scale = 3, golden = "effects_id77", after = 15},
  {id = 212, scale = 1, golden = "effects_id212", z = 25, after = 160},
  {id = 211, scale = 1, golden = "effects_id211", z = 25, after = 170},
  {id = 470, scale = 3, golden = "effects_id470", after = 60},
  {id = 645, scale = 3, golden = "effects_id645", p1 = 1, after = 48},
  {id = 591, scale = 3, golden = "effects_id591", after = 30},
  {id = 441, scale = 3, golden = "effects_id441", after = 12},
  {id = 583, scale = 3, golden = "effects_id583", after = 30},
  {id = 87, scale = 2, golden = "effects_id87", after = 8},
  {id = 580, scale = 1, golden = "effects_id580", after = 24},
  {id = 410, scale = 12, golden = "effects_id410", after = 30},
  {id = 203, scale = 2, golden = "effects_id203", after = 8},
  {id = 78, scale = 1, golden = "effects_id78", p1 = 0.5, tx = 15, after = 40},
  {id = 430, scale = 4, golden = "effects_id430", after = 8},
  {id = 95, scale = 1, golden = "effects_id95", after = 33},
  {id = 429, scale = 1, golden = "effects_id429", after = 75},
  {id = 405, scale = 3, golden = "effects_id405", after = 20},
  {id = 422, scale = 1, golden = "effects_id422", after = 60},
  {id = 400, scale = 2, golden = "effects_id400", p1 = 0.3, tx = 12, after = 15},
  {id = 346, scale = 2, golden = "effects_id346", after = 45},
  {id = 330, scale = 3, golden = "effects_id330", after = 6},
  {id = 412, scale = 1, golden = "effects_id412", after = 12},
  {id = 714, scale = 3, golden = "effects_id714", after = 40},
  {id = 625, scale = 2, golden = "effects_id625", after = 40},
  {id = 424, scale = 0.8, golden = "effects_id424", after = 170},
  {id = 419, scale = 1, golden = "effects_id419", after = 72},
  {id = 425, scale = 0.4, golden = "effects_id425", after = 132},
  {id = 426, scale = 0.5, golden = "effects_id426", after = 72},
  {id = 427, scale = 0.5, golden = "effects_id427", after = 150},
  {id = 206, scale = 3, golden = "effects_id206", dir = 1.5708, after = 12},
  {id = 63, scale = 2, golden = "effects_id63_flight", p1 = 0.5, tx = 12, after = 18},
  {continued = true, golden = "effects_id63_burst"},
  {id = 587, scale = 1, golden = "effects_id587", after = 36},
}
local first_row_frame, row_frames, picture_after = 600, 20, 10

local function wait_until_frame(last)
  while frame() < last do
    coroutine.yield()
  end
end

local function every_id()
  _TestEffectStage(true)
  wait_until_frame(90)
  print("effects: playing")
  for _, id in ipairs({0, -1, 106, 108, 109, 717}) do
    _TestPlayEffect(id, 0, 0, 0, 1)
  end
  for id = 1, 716 do
    print("effects: id " .. id)
    _TestPlayEffect(id, 0, 0, 0, 1, 0, 0, 0, 0, 0, 5)
  end
  print("effects: played")
  wait_until_frame(100)
  _TestEffectStage(false)
end

-- Flakes at a fractional rate in a smaller box, seen from a scene camera turned a little.
local function ambient_scene()
  check("no scene runs or shows before the first exec", not _SceneIsActive() and not _SceneIsVisible())
  wait_until_frame(440)
  -- The flakes draw from the effects' generator: set it, so that what the ids played before drew
  -- does not move them.
  _TestShowEffect(0)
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

local function shown_effects()
  _TestEffectStage(true)
  wait_until_frame(first_row_frame)
  _TestShowEffect(0)
  print("effects: empty stage")
  -- A row of several calls starts them early enough that its last falls `after` frames before its
  -- picture. A picture shows a frame or two after its tick, so a row that starts less than three
  -- frames after the picture before it would empty that one's stage: it waits out whole rows
  -- first, whose pictures are named "-" (not compared).
  local slot = 0
  for _, row in ipairs(shown_rows) do
    local lead = ((row.calls or 1) - 1) * (row.every or 0) + (row.after or picture_after)
    local building = math.max(0, math.ceil((lead + 3) / row_frames) - 1)
    slot = slot + building + 1
    wait_until_frame(first_row_frame + slot * row_frames + picture_after - lead)
    for _ = 1, building do
      print("effects: showing -")
    end
    print("effects: showing " .. row.golden)
    if not row.continued then
      _TestShowEffect(row.id, 0, row.y or 0, row.z or 0, row.scale, 0, row.p1 or 0, row.p2 or 0, row.tx or 0, 0, 0, row.whole, row.dir)
      for _ = 2, row.calls or 1 do
        wait_until_frame(frame() + row.every)
        _TestPlayEffect(row.id, 0, row.y or 0, row.z or 0, row.scale, 0, row.p1 or 0, row.p2 or 0, row.tx or 0, 0, 0, row.whole, row.dir)
      end
    end
  end
  wait_until_frame(first_row_frame + (slot + 1) * row_frames)
  _TestEffectStage(false)
end

label "top" (function()
  every_id()
  ambient_scene()
  shown_effects()
  finish_checks()
end)
