#pragma once
// What menus ask of the mouse pointer: a glide to the selection and the pointer's shape.

namespace orvane::menu2 {

enum class pointer_shape_t { normal = 1, drag_over_bin = 2 };

// Starts the shell's glide to a point of the 1280 x 720 layout, when CursorAutoMove is on.
void RequestCursorGlide(float layout_x, float layout_y);
void SetPointerShape(pointer_shape_t shape);

} // namespace orvane::menu2
