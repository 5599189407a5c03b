#pragma once
// The font chooser of the message page: the installed scalable faces and their upright styles;
// the player picks a face and a weight, never a size, slant or decoration.
#include "platform/gdiplus/logfont.h"
#include "platform/win/dialog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::front {

inline constexpr int font_face_combo = 1136;
inline constexpr int font_style_combo = 1137;

// Italic and oblique styles, which the chooser does not offer.
bool is_slanted_style_name(std::string_view name_cp932);
// The style to select again after the list changed: the same name, else the first beginning
// with it; -1 when none does.
int reselect_style(const std::vector<std::string>& styles, std::string_view previous);

// The chooser over `start` (its face and weight selected); the font chosen on OK.
std::optional<LOGFONTA> choose_message_font(const LOGFONTA& start);

// The message page's button: the chooser over the current font, and the choice applied.
void change_message_font();

} // namespace orvane::front
