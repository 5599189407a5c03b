#pragma once
// The message font's vertical offset per face, as the settings show and edit it: hundredths of
// the character height, stored as a float per face name under the maker-wide "v1_font" key.
#include <string>
#include <string_view>

namespace orvane::front {

inline constexpr int font_offset_limit = 999;

// The face's offset in hundredths, truncated toward zero (stored value or built-in); a float
// that stands for a whole number of hundredths gives that number.
int font_offset_percent(std::string_view face_cp932, bool read_settings);

// Edit text of the offset dialog: an optional minus sign and at most three digits; empty allowed.
bool is_offset_text(std::string_view text);

// Stores the offset typed for the face, clamped to ±999: the built-in value deletes the stored
// one, any other is written. False, storing nothing, when the text holds no number.
bool store_font_offset(std::string_view face_cp932, const std::string& text);

} // namespace orvane::front
