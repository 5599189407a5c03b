#include "device/d3d/font/glyph_coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvane::d3d {
namespace {

// The coverage of each green value as an n-bit alpha.
using alpha_table_t = std::array<std::uint32_t, 64>;

alpha_table_t alpha_table(int bits, int contrast)
{
    alpha_table_t table{};
    const int top = 1 << bits;
    const float exponent = static_cast<float>(contrast) / 100.0f;
    for (int green = 0; green < 64; ++green) {
        const int coverage = green >> (6 - bits);
        if (contrast == 0) {
            table[green] = static_cast<std::uint32_t>(coverage);
        } else {
            const float boosted = std::pow(static_cast<float>(coverage) / top, exponent) * top;
            table[green] = static_cast<std::uint32_t>(std::min(top - 1, static_cast<int>(boosted)));
        }
    }
    return table;
}

template <typename Texel, typename Convert>
void convert_rows(const D3DLOCKED_RECT& destination, const platform::gdiplus::bitmap_t& source, int width,
                  int height, Convert convert)
{
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* in = source.row(y);
        auto* out = static_cast<std::byte*>(destination.pBits) + static_cast<std::ptrdiff_t>(y) * destination.Pitch;
        for (int x = 0; x < width; ++x) {
            const int green = (in[x] >> 5) & 0x3F;
            const Texel texel = green == 0 ? Texel(0) : static_cast<Texel>(convert(green));
            std::memcpy(out + x * sizeof(Texel), &texel, sizeof(Texel));
        }
    }
}

} // namespace

void copy_glyph_coverage(D3DFORMAT format, const D3DLOCKED_RECT& destination, const platform::gdiplus::bitmap_t& source,
                         int width, int height, int contrast)
{
    width = std::min(width, source.width());
    height = std::min(height, source.height());
    switch (format) {
    case D3DFMT_A8R8G8B8: {
        const auto alpha = alpha_table(6, contrast);
        convert_rows<std::uint32_t>(destination, source, width, height,
                                    [&](int g) { return (alpha[g] * 4 + 3) << 24 | 0xFFFFFFu; });
        break;
    }
    case D3DFMT_A2B10G10R10: {
        const auto alpha = alpha_table(2, contrast);
        convert_rows<std::uint32_t>(destination, source, width, height,
                                    [&](int g) { return alpha[g] << 30 | 0x3FFFFFFFu; });
        break;
    }
    case D3DFMT_A1R5G5B5:
        convert_rows<std::uint16_t>(destination, source, width, height,
                                    [](int g) { return (g >> 5) << 15 | 0x7FFF; });
        break;
    case D3DFMT_A4R4G4B4: {
        const auto alpha = alpha_table(4, contrast);
        convert_rows<std::uint16_t>(destination, source, width, height,
                                    [&](int g) { return alpha[g] << 12 | 0xFFF; });
        break;
    }
    case D3DFMT_A8: {
        const auto alpha = alpha_table(6, contrast);
        convert_rows<std::uint8_t>(destination, source, width, height, [&](int g) { return alpha[g] * 4 + 3; });
        break;
    }
    case D3DFMT_A8L8: {
        const auto alpha = alpha_table(6, contrast);
        convert_rows<std::uint16_t>(destination, source, width, height,
                                    [&](int g) { return (alpha[g] * 4 + 3) << 8 | 0xFF; });
        break;
    }
    case D3DFMT_A4L4: {
        const auto alpha = alpha_table(4, contrast);
        convert_rows<std::uint8_t>(destination, source, width, height, [&](int g) { return alpha[g] << 4 | 0xF; });
        break;
    }
    default:
        break;
    }
}

} // namespace orvane::d3d
