#pragma once
// What the settings menus' lists share: their text size and title colour, the group-0 texts
// their rows show, the 32-bit integers their rows carry and the sounds of a choice.
#include "platform/d3d9/d3d9_types.h"
#include "foundation/types/any_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::camp::settings_list {

inline constexpr int text_size = 20;
inline constexpr D3DCOLOR title_colour = 0xFF00FFFF;
inline constexpr D3DCOLOR plain_colour = 0xFFFFFFFF;
// The back (close) row's text and the group of the key configuration's command names.
inline constexpr std::int32_t back_text = 58;
inline constexpr std::int32_t command_group = 4;

// Element 0 of the interface text (btText group 0).
std::string interface_text(std::int32_t id);

// Element 0 of the interface text filled with one text, as a template (never as a format).
std::string filled_text(std::int32_t id, std::string_view text);

// The row's integer, or none for a value that is no integer or does not fit 32 bits.
std::optional<std::int32_t> row_integer(const any::CAny& value);

void play(const char* sound);

} // namespace orvane::camp::settings_list
