#pragma once
// The value of one attribute at a frame: the bracketing keys, the rate between them, the curve
// kinds, and the readings of typed key values as reals, booleans, colour blends and corner
// offsets.
#include "scene/articulated/ss_types.h"

#include <array>
#include <optional>

namespace orvane::articulated::detail {

// The keys around a frame: K the last at or before it (the first when the frame lies before
// every key), N the first after it or null; valid when the frame is at or after K.
struct key_span_t {
    const SsKeyframe* key = nullptr;
    const SsKeyframe* next = nullptr;
    bool valid = false;
};
// An attribute without keys gives a span without K.
key_span_t FindKeys(const SsAttribute& attribute, std::int32_t frame);
float Rate(const key_span_t& span, std::int32_t frame);

// The curve of the given interpolation type between a and b at rate t; a bezier curve is laid
// between the curve's start and end key frames.
float Interpolate(std::int32_t type, const SsCurve& curve, float t, float a, float b);

// The typed value as a real or a boolean; nothing when it holds none.
std::optional<float> ReadReal(const any::CAny& value);
std::optional<bool> ReadBool(const any::CAny& value);

// K's and N's values read as reals, blended with K's curve (a bezier one laid between the two
// keys' own frames). Nothing when K's value holds no real; K's value when only N's holds none.
std::optional<float> InterpolateReal(const SsKeyframe& key, const SsKeyframe& next, float rate);

struct color_entry_t {
    float red = 1, green = 1, blue = 1, alpha = 1, rate = 1;
};

struct SColorBlend {
    enum target_t : int { target_whole, target_vertex };
    std::int32_t target = target_whole;
    std::int32_t blend_type = 0; // 1 mix, 2 add, 3 sub, 4 mul, 0 not given
    std::array<color_entry_t, 4> entries; // LT, RT, LB, RB
};

// (red, green, blue, alpha) of an ARGB word given as an integer or hexadecimal text; other
// values leave `out` as it is.
void ParseRgba(const any::CAny& value, std::array<float, 4>& out);
SColorBlend ParseColorBlend(const any::CAny& value);
SColorBlend InterpolateColorBlend(const SsKeyframe& key, const SsKeyframe& next, float rate);

// Four corner offsets (x, y), LT, RT, LB, RB, y negated from the file's.
using vertex_offsets_t = std::array<std::array<float, 2>, 4>;
std::optional<vertex_offsets_t> ParseVertexOffsets(const any::CAny& value);
std::optional<vertex_offsets_t> InterpolateVertexOffsets(const SsKeyframe& key, const SsKeyframe& next, float rate);

} // namespace orvane::articulated::detail
