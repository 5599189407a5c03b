#pragma once
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/font.h"
#include "platform/sys/hresult.h"
#include "platform/sys/win_types.h"

#include <array>
#include <cstdint>

namespace orvane::d3d {

// The printable ASCII characters 0x20-0x7E, one rectangle each.
inline constexpr int ascii_first = 0x20;
inline constexpr int ascii_count = 95;
using ascii_table_t = std::array<RECT, ascii_count>;

// The box the layout gives one ASCII character: its measured cell, or for the space (which has
// none) the box of the measured string.
platform::gdiplus::rect_i measure_ascii_character(platform::gdiplus::font_t& font, char character,
                                                  platform::gdiplus::text_hint_t hint);

// Places the 95 characters in rows of a size × size atlas, raising line_height to the tallest.
// With a target picture it also draws them there and records each one's rectangle in ascii.
// D3DERR_MOREDATA when they do not fit.
HRESULT layout_ansi_atlas(int size, platform::gdiplus::font_t& font, platform::gdiplus::text_hint_t hint,
                          platform::gdiplus::bitmap_t* target, ascii_table_t& ascii, std::int32_t& line_height);

} // namespace orvane::d3d
