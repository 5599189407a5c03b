#pragma once
// The list widgets the HUD shows over the dungeon (message boxes, the stable log): shown at a
// draw priority and taking input in their core, and retired when their element closes.
#include "core/draw_node.h"

#include <memory>

namespace orvane::core {
class core_t;
}
namespace orvane::widget::menu {
class menu_t;
}

namespace orvane::Interface {

void show_hud_list(core::core_t& core, const std::shared_ptr<widget::menu::menu_t>& menu,
                   draw::priority_id priority, float depth);
// The list may be the one whose callback closed its element: it stops drawing now and goes at
// the core's next safe point. Empties `menu`.
void retire_hud_list(core::core_t& core, std::shared_ptr<widget::menu::menu_t>& menu);

} // namespace orvane::Interface
