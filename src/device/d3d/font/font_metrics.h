#pragma once
#include "platform/gdiplus/font.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::d3d {

// Text metrics of a description (its height taken as a character height); empty when the face
// cannot be opened. The last two answers are kept.
std::shared_ptr<const platform::gdiplus::TEXTMETRICA> get_outline_metrics(const LOGFONTA& description);

// The face every other face is aligned to on its baseline: the message font. Changing it
// forgets the reference ascents worked out so far.
void set_baseline_reference(const LOGFONTA& reference);

// Pixels to move text of this description down so that it sits on the reference face's
// baseline at the same height; 0 for the reference face itself, for height 0 and while no
// reference is set.
int baseline_offset(const LOGFONTA& description);
// The same for a description whose width of 0 stands for half its height.
int baseline_offset_default_width(LOGFONTA description);

// The cell width of a fixed-pitch face (its average character width), 0 for a proportional one.
int fixed_pitch_width(const LOGFONTA& description);

// The first installed face of the list (names in code page 932), else the last, untested.
std::string first_installed_font(const std::vector<std::string>& names);

} // namespace orvane::d3d
