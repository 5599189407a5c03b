#pragma once
// The dialog that adjusts the message font's vertical offset for the current face.
#include "platform/win/dialog.h"

namespace orvane::front {

inline constexpr int font_offset_edit = 1341;
inline constexpr int font_offset_up_down = 1342;
inline constexpr int font_offset_default_button = 1344;
inline constexpr int font_offset_current_face_text = 1268;
inline constexpr int font_offset_default_face_text = 1346;
inline constexpr int font_offset_preview_control = 1345;

// The dialog for the current message font's face: 1 when OK stored the offset (and the message
// font was loaded again), 2 when cancelled.
platform::win::dialog_t font_offset_dialog();
int run_font_offset_dialog();

} // namespace orvane::front
