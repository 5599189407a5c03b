#pragma once
// Drawing the title: its items layer by layer in their states, with their animations, shadows,
// dimming, glow and balloons.
#include "front/title/title_items.h"

namespace orvane::menu2 {
class CBalloon;
}

namespace orvane::front {

// The whole title: every item in the normal state, then the hovered and the clicked one.
void draw_title();
// One item in `state` with its glow (0..255); a hovered item long enough under the pointer
// shows its entry's balloon.
void draw_title_item(const title_item_t& item, double hover_time, int state, int glow);

// The balloon the title shows, if any.
menu2::CBalloon*& title_balloon();
void release_title_balloon();

} // namespace orvane::front
