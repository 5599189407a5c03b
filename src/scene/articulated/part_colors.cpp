#include "scene/articulated/part_list.h"

#include <algorithm>
#include <cmath>

namespace orvane::articulated::detail {

namespace {

constexpr float byte_to_unit = 0.003921569f;

std::uint8_t to_byte(float channel)
{
    if (channel >= 1)
        return 255;
    if (channel <= 0)
        return 0;
    return std::uint8_t(channel * 255 + 0.5f);
}

D3DCOLOR to_argb(const std::array<float, 4>& rgba)
{
    return D3DCOLOR(to_byte(rgba[3])) << 24 | D3DCOLOR(to_byte(rgba[0])) << 16 | D3DCOLOR(to_byte(rgba[1])) << 8 |
           D3DCOLOR(to_byte(rgba[2]));
}

} // namespace

std::array<float, 4> BlendColor(D3DCOLOR colour, const color_entry_t& entry, std::int32_t blend_type, float alpha)
{
    const float c[4] = {float((colour >> 16) & 0xFF) * byte_to_unit, float((colour >> 8) & 0xFF) * byte_to_unit,
                        float(colour & 0xFF) * byte_to_unit, float(colour >> 24) * byte_to_unit};
    const float s[4] = {entry.red * entry.rate, entry.green * entry.rate, entry.blue * entry.rate,
                        entry.alpha * entry.rate};
    std::array<float, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        switch (blend_type) {
        case 2: out[i] = s[i] + c[i]; break;
        case 3: out[i] = c[i] - s[i]; break;
        case 4: out[i] = s[i] * c[i]; break;
        default: out[i] = s[i] + (1 - entry.rate) * c[i]; break;
        }
    }
    out[3] *= alpha;
    return out;
}

void ApplyPartColor(SPartState& part, D3DCOLOR colour, float alpha)
{
    const float a = part.alpha * alpha;
    const std::size_t count = part.vertex_count();
    const SColorBlend* blend = part.color_blend ? &*part.color_blend : nullptr;
    if (!blend) {
        D3DCOLOR plain = colour;
        if (a != 1) {
            const float scaled = std::trunc(float(colour >> 24) * a + 0.5f);
            plain = (colour & 0x00FFFFFF) | D3DCOLOR(std::clamp(scaled, 0.0f, 255.0f)) << 24;
        }
        for (std::size_t i = 0; i < count; ++i)
            part.vertices[i].diffuse = plain;
    } else if (blend->target == SColorBlend::target_whole) {
        const D3DCOLOR whole = to_argb(BlendColor(colour, blend->entries[0], blend->blend_type, a));
        for (std::size_t i = 0; i < count; ++i)
            part.vertices[i].diffuse = whole;
    } else if (blend->target == SColorBlend::target_vertex) {
        std::array<float, 4> sum{};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto corner = BlendColor(colour, blend->entries[i], blend->blend_type, a);
            part.vertices[i].diffuse = to_argb(corner);
            for (std::size_t channel = 0; channel < 4; ++channel)
                sum[channel] += corner[channel];
        }
        if (count == 5) {
            for (float& channel : sum)
                channel *= 0.25f;
            part.vertices[4].diffuse = to_argb(sum);
        }
    }
}

} // namespace orvane::articulated::detail
