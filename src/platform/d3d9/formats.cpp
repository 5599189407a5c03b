#include "platform/d3d9/formats.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace orvane::platform::d3d9 {

namespace {

template <typename T>
T load(const std::byte* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

template <typename T>
void store(std::byte* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

float unorm(std::uint32_t bits, int shift, int width)
{
    const std::uint32_t max = (1u << width) - 1;
    return static_cast<float>((bits >> shift) & max) / static_cast<float>(max);
}

std::uint32_t to_unorm(float value, int shift, int width)
{
    const std::uint32_t max = (1u << width) - 1;
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(std::lround(clamped * static_cast<float>(max))) << shift;
}

float half_to_float(std::uint16_t h)
{
    const std::uint32_t sign = (h & 0x8000u) << 16;
    const std::uint32_t exponent = (h >> 10) & 0x1F;
    const std::uint32_t mantissa = h & 0x3FF;
    if (exponent == 0) {
        const float value = std::ldexp(static_cast<float>(mantissa), -24);
        return sign ? -value : value;
    }
    if (exponent == 31)
        return std::bit_cast<float>(sign | 0x7F800000u | (mantissa << 13));
    return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
}

std::uint16_t float_to_half(float value)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    const std::uint16_t sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000);
    const float magnitude = std::fabs(value);
    if (std::isnan(value))
        return sign | 0x7E00;
    if (magnitude >= 65520.0f)
        return sign | 0x7C00;
    if (magnitude < std::ldexp(1.0f, -14)) // subnormal half
        return sign | static_cast<std::uint16_t>(std::lround(magnitude * std::ldexp(1.0f, 24)));
    int exponent = 0;
    const float fraction = std::frexp(magnitude, &exponent); // magnitude = fraction * 2^exponent
    auto mantissa = static_cast<std::uint32_t>(std::lround((fraction * 2.0f - 1.0f) * 1024.0f));
    std::uint32_t biased = static_cast<std::uint32_t>(exponent - 1 + 15);
    if (mantissa == 1024) {
        mantissa = 0;
        ++biased;
    }
    return sign | static_cast<std::uint16_t>((biased << 10) | mantissa);
}

std::array<std::uint8_t, 3> expand_565(std::uint16_t c)
{
    const std::uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {static_cast<std::uint8_t>((r << 3) | (r >> 2)), static_cast<std::uint8_t>((g << 2) | (g >> 4)),
            static_cast<std::uint8_t>((b << 3) | (b >> 2))};
}

// Colour part of a DXT block: 16 texels as RGBA bytes.
void decode_colour_block(const std::byte* block, bool three_colour_allowed, std::array<std::uint8_t, 64>& out)
{
    const auto c0 = load<std::uint16_t>(block);
    const auto c1 = load<std::uint16_t>(block + 2);
    const auto indices = load<std::uint32_t>(block + 4);
    std::array<std::array<std::uint8_t, 4>, 4> palette{};
    const auto e0 = expand_565(c0), e1 = expand_565(c1);
    for (int ch = 0; ch < 3; ++ch) {
        palette[0][ch] = e0[ch];
        palette[1][ch] = e1[ch];
        if (c0 > c1 || !three_colour_allowed) {
            palette[2][ch] = static_cast<std::uint8_t>((2 * e0[ch] + e1[ch]) / 3);
            palette[3][ch] = static_cast<std::uint8_t>((e0[ch] + 2 * e1[ch]) / 3);
        } else {
            palette[2][ch] = static_cast<std::uint8_t>((e0[ch] + e1[ch]) / 2);
            palette[3][ch] = 0;
        }
    }
    palette[0][3] = palette[1][3] = palette[2][3] = 255;
    palette[3][3] = (c0 > c1 || !three_colour_allowed) ? 255 : 0;
    for (int i = 0; i < 16; ++i)
        std::memcpy(&out[i * 4], palette[(indices >> (2 * i)) & 3].data(), 4);
}

void decode_dxt5_alpha(const std::byte* block, std::array<std::uint8_t, 64>& out)
{
    const auto a0 = std::to_integer<std::uint32_t>(block[0]);
    const auto a1 = std::to_integer<std::uint32_t>(block[1]);
    std::array<std::uint32_t, 8> alpha{a0, a1};
    if (a0 > a1) {
        for (std::uint32_t i = 1; i < 7; ++i)
            alpha[i + 1] = ((7 - i) * a0 + i * a1) / 7;
    } else {
        for (std::uint32_t i = 1; i < 5; ++i)
            alpha[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= std::to_integer<std::uint64_t>(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        out[i * 4 + 3] = static_cast<std::uint8_t>(alpha[(bits >> (3 * i)) & 7]);
}

} // namespace

format_info_t format_info(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A2B10G10R10:
    case D3DFMT_R32F:
        return {true, false, false, 4};
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8L8:
    case D3DFMT_R16F:
        return {true, false, false, 2};
    case D3DFMT_A8:
    case D3DFMT_L8:
    case D3DFMT_A4L4:
        return {true, false, false, 1};
    case D3DFMT_DXT1:
        return {true, true, false, 8};
    case D3DFMT_DXT3:
    case D3DFMT_DXT5:
        return {true, true, false, 16};
    case D3DFMT_D16:
        return {true, false, true, 2};
    case D3DFMT_D24S8:
        return {true, false, true, 4, 8};
    case D3DFMT_D24X4S4:
        return {true, false, true, 4, 4};
    case D3DFMT_D24X8:
        return {true, false, true, 4};
    default:
        return {};
    }
}

DWORD stencil_value_mask(D3DFORMAT format) { return (1u << format_info(format).stencil_bits) - 1; }

UINT row_pitch(D3DFORMAT format, UINT width)
{
    const format_info_t info = format_info(format);
    return info.compressed ? std::max(1u, (width + 3) / 4) * info.bytes : width * info.bytes;
}

std::size_t level_bytes(D3DFORMAT format, UINT width, UINT height)
{
    const UINT rows = format_info(format).compressed ? std::max(1u, (height + 3) / 4) : height;
    return static_cast<std::size_t>(row_pitch(format, width)) * rows;
}

namespace {

// The texel codec's reading side, inlined where the format is known for a whole row.
[[gnu::always_inline]] inline rgba_t decode_texel(D3DFORMAT format, const std::byte* texel)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: {
        const auto v = load<std::uint32_t>(texel);
        return {unorm(v, 16, 8), unorm(v, 8, 8), unorm(v, 0, 8), unorm(v, 24, 8)};
    }
    case D3DFMT_X8R8G8B8: {
        const auto v = load<std::uint32_t>(texel);
        return {unorm(v, 16, 8), unorm(v, 8, 8), unorm(v, 0, 8), 1.0f};
    }
    case D3DFMT_A2B10G10R10: {
        const auto v = load<std::uint32_t>(texel);
        return {unorm(v, 0, 10), unorm(v, 10, 10), unorm(v, 20, 10), unorm(v, 30, 2)};
    }
    case D3DFMT_R5G6B5: {
        const auto v = load<std::uint16_t>(texel);
        return {unorm(v, 11, 5), unorm(v, 5, 6), unorm(v, 0, 5), 1.0f};
    }
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: {
        const auto v = load<std::uint16_t>(texel);
        const float a = format == D3DFMT_A1R5G5B5 ? unorm(v, 15, 1) : 1.0f;
        return {unorm(v, 10, 5), unorm(v, 5, 5), unorm(v, 0, 5), a};
    }
    case D3DFMT_A4R4G4B4: {
        const auto v = load<std::uint16_t>(texel);
        return {unorm(v, 8, 4), unorm(v, 4, 4), unorm(v, 0, 4), unorm(v, 12, 4)};
    }
    case D3DFMT_A8:
        return {0.0f, 0.0f, 0.0f, unorm(load<std::uint8_t>(texel), 0, 8)};
    case D3DFMT_L8: {
        const float l = unorm(load<std::uint8_t>(texel), 0, 8);
        return {l, l, l, 1.0f};
    }
    case D3DFMT_A8L8: {
        const auto v = load<std::uint16_t>(texel);
        const float l = unorm(v, 0, 8);
        return {l, l, l, unorm(v, 8, 8)};
    }
    case D3DFMT_A4L4: {
        const auto v = load<std::uint8_t>(texel);
        const float l = unorm(v, 0, 4);
        return {l, l, l, unorm(v, 4, 4)};
    }
    case D3DFMT_R16F:
        return {half_to_float(load<std::uint16_t>(texel)), 1.0f, 1.0f, 1.0f};
    case D3DFMT_R32F:
        return {load<float>(texel), 1.0f, 1.0f, 1.0f};
    default:
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
}

template <D3DFORMAT Format>
void decode_row(const std::byte* texels, UINT count, UINT bytes, float* rgba)
{
    for (UINT i = 0; i < count; ++i, texels += bytes, rgba += 4) {
        const rgba_t c = decode_texel(Format, texels);
        std::memcpy(rgba, c.data(), sizeof c);
    }
}

} // namespace

rgba_t read_texel(D3DFORMAT format, const std::byte* texel)
{
    return decode_texel(format, texel);
}

void read_texel_row(D3DFORMAT format, const std::byte* texels, UINT count, float* rgba)
{
    const UINT bytes = format_info(format).bytes;
    switch (format) {
    case D3DFMT_A8R8G8B8:
        return decode_row<D3DFMT_A8R8G8B8>(texels, count, bytes, rgba);
    case D3DFMT_X8R8G8B8:
        return decode_row<D3DFMT_X8R8G8B8>(texels, count, bytes, rgba);
    case D3DFMT_R5G6B5:
        return decode_row<D3DFMT_R5G6B5>(texels, count, bytes, rgba);
    default:
        for (UINT i = 0; i < count; ++i, texels += bytes, rgba += 4) {
            const rgba_t c = decode_texel(format, texels);
            std::memcpy(rgba, c.data(), sizeof c);
        }
    }
}

void read_opaque_row(const std::byte* texels, UINT count, std::uint32_t* argb)
{
    for (UINT i = 0; i < count; ++i)
        argb[i] = 0xFF000000u | load<std::uint32_t>(texels + std::size_t{i} * 4);
}

void write_texel(D3DFORMAT format, const rgba_t& c, std::byte* texel)
{
    const float r = c[0], g = c[1], b = c[2], a = c[3];
    // Luminance formats store the red channel, as a copy from a colour surface does.
    switch (format) {
    case D3DFMT_A8R8G8B8:
        store<std::uint32_t>(texel, to_unorm(a, 24, 8) | to_unorm(r, 16, 8) | to_unorm(g, 8, 8) | to_unorm(b, 0, 8));
        break;
    case D3DFMT_X8R8G8B8:
        store<std::uint32_t>(texel, 0xFF000000u | to_unorm(r, 16, 8) | to_unorm(g, 8, 8) | to_unorm(b, 0, 8));
        break;
    case D3DFMT_A2B10G10R10:
        store<std::uint32_t>(texel, to_unorm(a, 30, 2) | to_unorm(b, 20, 10) | to_unorm(g, 10, 10) | to_unorm(r, 0, 10));
        break;
    case D3DFMT_R5G6B5:
        store(texel, static_cast<std::uint16_t>(to_unorm(r, 11, 5) | to_unorm(g, 5, 6) | to_unorm(b, 0, 5)));
        break;
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5: {
        const std::uint32_t alpha = format == D3DFMT_A1R5G5B5 ? to_unorm(a, 15, 1) : 0x8000u;
        store(texel, static_cast<std::uint16_t>(alpha | to_unorm(r, 10, 5) | to_unorm(g, 5, 5) | to_unorm(b, 0, 5)));
        break;
    }
    case D3DFMT_A4R4G4B4:
        store(texel, static_cast<std::uint16_t>(to_unorm(a, 12, 4) | to_unorm(r, 8, 4) | to_unorm(g, 4, 4) |
                                                to_unorm(b, 0, 4)));
        break;
    case D3DFMT_A8:
        store(texel, static_cast<std::uint8_t>(to_unorm(a, 0, 8)));
        break;
    case D3DFMT_L8:
        store(texel, static_cast<std::uint8_t>(to_unorm(r, 0, 8)));
        break;
    case D3DFMT_A8L8:
        store(texel, static_cast<std::uint16_t>(to_unorm(a, 8, 8) | to_unorm(r, 0, 8)));
        break;
    case D3DFMT_A4L4:
        store(texel, static_cast<std::uint8_t>(to_unorm(a, 4, 4) | to_unorm(r, 0, 4)));
        break;
    case D3DFMT_R16F:
        store(texel, float_to_half(r));
        break;
    case D3DFMT_R32F:
        store(texel, r);
        break;
    default:
        break;
    }
}

rgba_t colour_to_rgba(D3DCOLOR colour)
{
    return {unorm(colour, 16, 8), unorm(colour, 8, 8), unorm(colour, 0, 8), unorm(colour, 24, 8)};
}

D3DCOLOR rgba_to_colour(const rgba_t& c)
{
    return to_unorm(c[3], 24, 8) | to_unorm(c[0], 16, 8) | to_unorm(c[1], 8, 8) | to_unorm(c[2], 0, 8);
}

void decode_dxt(D3DFORMAT format, const std::byte* blocks, UINT width, UINT height, std::uint8_t* bgra)
{
    const UINT block_bytes = format_info(format).bytes;
    const UINT blocks_x = std::max(1u, (width + 3) / 4);
    const UINT blocks_y = std::max(1u, (height + 3) / 4);
    std::array<std::uint8_t, 64> texels{};
    for (UINT by = 0; by < blocks_y; ++by) {
        for (UINT bx = 0; bx < blocks_x; ++bx) {
            const std::byte* block = blocks + (static_cast<std::size_t>(by) * blocks_x + bx) * block_bytes;
            if (format == D3DFMT_DXT1) {
                decode_colour_block(block, true, texels);
            } else {
                decode_colour_block(block + 8, false, texels);
                if (format == D3DFMT_DXT3) {
                    const auto bits = load<std::uint64_t>(block);
                    for (int i = 0; i < 16; ++i)
                        texels[i * 4 + 3] = static_cast<std::uint8_t>(((bits >> (4 * i)) & 15) * 17);
                } else {
                    decode_dxt5_alpha(block, texels);
                }
            }
            for (UINT y = 0; y < 4 && by * 4 + y < height; ++y) {
                for (UINT x = 0; x < 4 && bx * 4 + x < width; ++x) {
                    const std::uint8_t* t = &texels[(y * 4 + x) * 4];
                    std::uint8_t* out = bgra + ((static_cast<std::size_t>(by * 4 + y) * width) + bx * 4 + x) * 4;
                    out[0] = t[2];
                    out[1] = t[1];
                    out[2] = t[0];
                    out[3] = t[3];
                }
            }
        }
    }
}

} // namespace orvane::platform::d3d9
