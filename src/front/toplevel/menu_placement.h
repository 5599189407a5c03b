#pragma once
// Grid menus placed in screen pixels: the toolkit lays its widgets out in units of the 1280 × 720
// layout on the letterboxed view, so pixel places are turned back into those units.
namespace orvane::menu2 {
class CMenu2;
} // namespace orvane::menu2

namespace orvane::front {

// Position and size in pixels; a size of 0 × 0 lets the menu take the size of its cells.
void place_widget(menu2::CMenu2& menu, float x, float y, float width, float height);
void size_cells(menu2::CMenu2& menu, float width, float height);
// Completes every item's pending display change at once, so that nothing fades in.
void snap_menu_items(menu2::CMenu2& menu);
// The look of a one-column top-level menu that takes the toolkit's defaults (the message boxes,
// the system menu): the standard frame and cursor, cells as wide as the widest text with a font
// size to spare and 1.2 font sizes high, the whole centred on the 1280 × 720 layout. Made again
// after a text changes.
void frame_and_centre(menu2::CMenu2& menu);

} // namespace orvane::front
