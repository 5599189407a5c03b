#pragma once
// Process-wide settings of the toolkit that new widgets read when they are made.
#include "platform/d3d9/d3d9_types.h"

namespace orvane::widget {

// The row colour new list menus copy.
extern D3DCOLOR default_row_colour;
// Set by the camp and the cockpit and never cleared: new frame boxes and lists take the
// alternative frame skin.
extern bool frame_style_flag;

} // namespace orvane::widget
