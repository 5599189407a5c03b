#pragma once
// The operation guides the scripts show over the scenario: one process-wide list, newest at the
// back, stepped and drawn by the scenario's draw pass. Showing a new guide hides the shown one,
// so the two cross-fade.
#include "interface/hud/boxes/manual_draw.h"

#include <deque>
#include <memory>

namespace orvane::Interface {

std::deque<std::shared_ptr<manual_draw_t>>& operation_guides();

// Hides every shown guide (fading out over `fade_seconds`, or at once when that is at most a
// frame), then with `show` adds a new one at `vertical` (NaN: 0.55) fading in the same way.
void set_operation_guide(bool show, float vertical, double fade_seconds);
// Hides every guide at once; the game data's reset does it too.
void reset_operation_guide();
// Whether some guide is shown (not hiding).
bool operation_guide_shown();
// One frame of every guide, front to back: drawn while visible, dropped once faded out.
void step_operation_guides();

} // namespace orvane::Interface
