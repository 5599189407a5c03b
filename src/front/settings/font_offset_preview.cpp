#include "front/settings/font_offset_preview.h"

#include "device/d3d/font/font_metrics.h"
#include "platform/gdiplus/text_layout.h"

#include <algorithm>
#include <iterator>

namespace orvane::front {

namespace {

constexpr char16_t sample_text[] = u"Aaあぁアァ亜宇＿";

using platform::gdiplus::text_hint_t;

// White text drawn centred on `centre_x`, its top at the box's top moved by the font layer's
// alignment and the offset.
void draw_sample(platform::gdiplus::bitmap_t& coverage, int centre_x, int character_height, const offset_sample_t& sample)
{
    LOGFONTA face = sample.face;
    face.lfHeight = -character_height;
    face.lfWidth = 0;
    face.lfQuality = ANTIALIASED_QUALITY;
    const auto font = platform::gdiplus::font_t::create(face);
    if (!font)
        return;
    int top = offset_preview_box_top(coverage.height(), character_height) + d3d::baseline_offset_default_width(face);
    if (sample.offset != 0)
        top += static_cast<int>(static_cast<float>(character_height) * sample.offset);
    const auto box = platform::gdiplus::measure_string(*font, sample_text, text_hint_t::antialias);
    const int left = centre_x - static_cast<int>(box.width) / 2;
    platform::gdiplus::draw_string(coverage, *font, sample_text,
                                   {static_cast<float>(left), static_cast<float>(top), 0.0f, 0.0f}, text_hint_t::antialias);
}

// Black where the coverage is white: its green channel (six bits) read as the ink.
std::uint32_t ink_on_white(std::uint16_t rgb565)
{
    const std::uint32_t ink = (static_cast<std::uint32_t>(rgb565 >> 5 & 0x3F) * 255 + 31) / 63;
    const std::uint32_t grey = 255 - ink;
    return 0xFF000000 | grey << 16 | grey << 8 | grey;
}

} // namespace

int offset_preview_character_height(int message_font_pixels, float dpi_factor)
{
    const int cell = static_cast<int>(static_cast<double>(message_font_pixels) * 1.1);
    return static_cast<int>(static_cast<float>(cell) * dpi_factor);
}

int offset_preview_box_top(int height, int character_height) { return height / 2 - character_height / 2; }

offset_preview_t draw_offset_preview(int width, int height, int character_height, const offset_sample_t& current,
                                     const offset_sample_t& built_in)
{
    offset_preview_t preview;
    preview.width = std::max(width, 0);
    preview.height = std::max(height, 0);
    platform::gdiplus::bitmap_t coverage(preview.width, preview.height);
    draw_sample(coverage, preview.width / 4, character_height, current);
    draw_sample(coverage, preview.width * 3 / 4, character_height, built_in);
    preview.argb.reserve(static_cast<std::size_t>(preview.width) * static_cast<std::size_t>(preview.height));
    for (int y = 0; y < preview.height; ++y)
        std::transform(coverage.row(y), coverage.row(y) + preview.width, std::back_inserter(preview.argb), ink_on_white);
    const int box_top = offset_preview_box_top(preview.height, character_height);
    for (const int y : {box_top, box_top + character_height})
        if (y >= 0 && y < preview.height)
            std::fill_n(preview.argb.begin() + static_cast<std::ptrdiff_t>(y) * preview.width, preview.width,
                        font_offset_preview_line);
    return preview;
}

} // namespace orvane::front
