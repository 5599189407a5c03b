-- The staff roll's part of the global script (after the sample's own and the shared checks): the
-- frames the sample scene's roll begins and ends at, the layers left once it has ended, and the
-- background it left kept on the screen for three seconds before the title, for a screenshot.

local function staffroll_frame()
  return math.floor(GetTimer() * 60 + 0.5)
end

local begin_staffroll = _BeginStaffroll
function _BeginStaffroll(name, dark)
  local started = begin_staffroll(name, dark)
  print("staffroll: began at frame " .. staffroll_frame() .. " " .. tostring(started))
  return started
end

local plain_print = print
function print(text)
  if text == "prologue: ended" then
    plain_print("staffroll: ended at frame " .. staffroll_frame())
    for _, layer in ipairs({"BG", "Dusk", "s_aoi", "s_ren"}) do
      if _is_exist(layer, 3) then
        plain_print("staffroll: layer " .. layer)
      end
    end
    local shown_until = GetTimer() + 3
    while GetTimer() < shown_until do
      coroutine.yield()
    end
  end
  plain_print(text)
end
