#pragma once
// Display texts by group, id and variant index (code page 932). The battle layer's text table
// answers them once it registers itself; until then every text is empty.
#include <cstdint>
#include <functional>
#include <string>

namespace orvane::data {

using display_text_source_t = std::function<std::string(std::int32_t group, std::int32_t id, std::uint32_t index)>;
void set_display_text_source(display_text_source_t source);
std::string display_text(std::int32_t group, std::int32_t id, std::uint32_t index = 0);

// Group 1 holds the name of every game id (element 0); items and skills keep more texts in
// further elements of their entry (an item's short and long names are in `name_format_t`).
inline constexpr std::int32_t name_group = 1;
inline constexpr std::uint32_t description_element = 1; // a skill's or an item's description
inline constexpr std::uint32_t item_text_element = 4;   // an item's own text

} // namespace orvane::data
