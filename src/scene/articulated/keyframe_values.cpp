#include "scene/articulated/keyframe_values.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::articulated::detail {

namespace {

constexpr const char* corner_names[4] = {"LT", "RT", "LB", "RB"};

float cubic(float p0, float p1, float p2, float p3, float s)
{
    const float r = 1 - s;
    return r * r * r * p0 + 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s * p3;
}

// The curve parameter is found by halving towards the frame, then the value read there.
float bezier(const SsCurve& curve, float t, float a, float b)
{
    const float k0 = curve.start_key_frame, k1 = curve.end_key_frame;
    const float x0 = k0, x1 = k0 + curve.start_time, x2 = k1 + curve.end_time, x3 = k1;
    const float x = k0 + (k1 - k0) * t;
    float s = 0.5f, step = 0.25f;
    for (int i = 0; i < 8; ++i, step *= 0.5f)
        s += cubic(x0, x1, x2, x3, s) > x ? -step : step;
    return cubic(a, a + curve.start_value, b + curve.end_value, b, s);
}

// K's curve, a bezier one laid between the two keys' frames.
SsCurve curve_between(const SsKeyframe& key, const SsKeyframe& next)
{
    SsCurve curve = key.curve;
    if (key.interpolation == ip_bezier) {
        curve.start_key_frame = float(key.frame);
        curve.end_key_frame = float(next.frame);
    }
    return curve;
}

bool is_integer(const any::CAny& value)
{
    return value.kind() == any::CAny::kind_int || value.kind() == any::CAny::kind_uint;
}

std::int64_t integer_of(const any::CAny& value)
{
    return value.kind() == any::CAny::kind_int ? value.integer() : std::int64_t(value.unsigned_integer());
}

// An integer as it is, or the code the list gives its text; other values leave `out`.
void read_code(const any::CAny* value, std::initializer_list<std::pair<const char*, std::int32_t>> texts,
               std::int32_t& out)
{
    if (!value)
        return;
    if (is_integer(*value)) {
        out = std::int32_t(integer_of(*value));
        return;
    }
    if (value->kind() == any::CAny::kind_string)
        for (const auto& [text, code] : texts)
            if (value->text() == text)
                out = code;
}

void read_entry(const any::CAny* member, color_entry_t& entry)
{
    if (!member || member->kind() != any::CAny::kind_object)
        return;
    std::array<float, 4> rgba = {entry.red, entry.green, entry.blue, entry.alpha};
    if (const any::CAny* text = member->find_member("rgba"))
        ParseRgba(*text, rgba);
    entry.red = rgba[0];
    entry.green = rgba[1];
    entry.blue = rgba[2];
    entry.alpha = rgba[3];
    if (const any::CAny* rate = member->find_member("rate"))
        entry.rate = ReadReal(*rate).value_or(entry.rate);
}

// x and y of one corner, y negated; x missing when the member gives none.
std::optional<std::array<float, 2>> read_corner(const any::CAny* member)
{
    if (!member)
        return std::nullopt;
    std::optional<float> x;
    float y = 0;
    if (member->kind() == any::CAny::kind_array) {
        const auto& items = member->elements();
        if (!items.empty())
            x = ReadReal(items[0]);
        if (items.size() > 1)
            y = ReadReal(items[1]).value_or(0.0f);
    } else if (member->kind() == any::CAny::kind_string) {
        const char* text = member->text().c_str();
        char* end = nullptr;
        const double first = std::strtod(text, &end);
        if (end != text) {
            x = float(first);
            y = float(std::strtod(end, nullptr));
        }
    }
    if (!x)
        return std::nullopt;
    return std::array<float, 2>{*x, -y};
}

} // namespace

key_span_t FindKeys(const SsAttribute& attribute, std::int32_t frame)
{
    key_span_t span;
    if (attribute.keys.empty())
        return span;
    auto after = attribute.keys.upper_bound(frame);
    span.next = after == attribute.keys.end() ? nullptr : &after->second;
    span.key = after == attribute.keys.begin() ? &after->second : &std::prev(after)->second;
    span.valid = frame >= span.key->frame;
    return span;
}

float Rate(const key_span_t& span, std::int32_t frame)
{
    if (!span.key || !span.next || span.key->interpolation == ip_none)
        return 0;
    if (span.key->frame >= span.next->frame)
        return 1;
    return std::min(float(frame - span.key->frame) / float(span.next->frame - span.key->frame), 1.0f);
}

float Interpolate(std::int32_t type, const SsCurve& curve, float t, float a, float b)
{
    switch (type) {
    case ip_linear: return a + (b - a) * t;
    case ip_hermite: {
        const float t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * a + (3 * t2 - 2 * t3) * b + (t3 - 2 * t2 + t) * (curve.start_value - a) +
               (t3 - t2) * (curve.end_value - b);
    }
    case ip_bezier: return bezier(curve, t, a, b);
    case ip_acceleration: return a + (b - a) * t * t;
    case ip_deceleration: return a + (b - a) * (1 - (1 - t) * (1 - t));
    default: return a;
    }
}

std::optional<float> ReadReal(const any::CAny& value)
{
    const any::CAny real = value.to_float();
    if (real.kind() != any::CAny::kind_float)
        return std::nullopt;
    return real.real32();
}

std::optional<bool> ReadBool(const any::CAny& value)
{
    const any::CAny flag = value.to_bool();
    if (flag.kind() != any::CAny::kind_bool)
        return std::nullopt;
    return flag.boolean();
}

std::optional<float> InterpolateReal(const SsKeyframe& key, const SsKeyframe& next, float rate)
{
    const std::optional<float> a = ReadReal(key.value);
    if (!a)
        return std::nullopt;
    const std::optional<float> b = ReadReal(next.value);
    if (!b)
        return a;
    return Interpolate(key.interpolation, curve_between(key, next), rate, *a, *b);
}

void ParseRgba(const any::CAny& value, std::array<float, 4>& out)
{
    std::uint32_t argb = 0;
    if (is_integer(value))
        argb = std::uint32_t(integer_of(value));
    else if (value.kind() == any::CAny::kind_string)
        argb = std::uint32_t(std::strtoul(value.text().c_str(), nullptr, 16));
    else
        return;
    constexpr float to_unit = 0.003921569f;
    out = {float((argb >> 16) & 0xFF) * to_unit, float((argb >> 8) & 0xFF) * to_unit, float(argb & 0xFF) * to_unit,
           float(argb >> 24) * to_unit};
}

SColorBlend ParseColorBlend(const any::CAny& value)
{
    SColorBlend blend;
    if (value.kind() != any::CAny::kind_object)
        return blend;
    read_code(value.find_member("target"), {{"whole", SColorBlend::target_whole}, {"vertex", SColorBlend::target_vertex}},
              blend.target);
    read_code(value.find_member("blendType"), {{"mix", 1}, {"mul", 4}, {"add", 2}, {"sub", 3}}, blend.blend_type);
    if (blend.target == SColorBlend::target_vertex)
        for (std::size_t corner = 0; corner < 4; ++corner)
            read_entry(value.find_member(corner_names[corner]), blend.entries[corner]);
    else if (blend.target == SColorBlend::target_whole)
        read_entry(value.find_member("color"), blend.entries[0]);
    return blend;
}

SColorBlend InterpolateColorBlend(const SsKeyframe& key, const SsKeyframe& next, float rate)
{
    const SColorBlend a = ParseColorBlend(key.value);
    SColorBlend b = ParseColorBlend(next.value);
    const std::size_t count = a.target == SColorBlend::target_whole ? 1 : a.target == SColorBlend::target_vertex ? 4 : 0;
    if (a.target != b.target) {
        if (b.target == SColorBlend::target_whole) {
            std::fill(b.entries.begin() + 1, b.entries.begin() + std::max<std::size_t>(count, 1), b.entries[0]);
        } else if (b.target == SColorBlend::target_vertex) {
            color_entry_t most{0, 0, 0, 0, 0};
            for (const color_entry_t& e : b.entries) {
                most.red = std::max(most.red, e.red);
                most.green = std::max(most.green, e.green);
                most.blue = std::max(most.blue, e.blue);
                most.alpha = std::max(most.alpha, e.alpha);
                most.rate = std::max(most.rate, e.rate);
            }
            std::fill(b.entries.begin(), b.entries.begin() + count, most);
        }
    }
    const SsCurve curve = curve_between(key, next);
    SColorBlend out = a;
    auto blend = [&](float from, float to) { return Interpolate(key.interpolation, curve, rate, from, to); };
    for (std::size_t i = 0; i < count; ++i) {
        const color_entry_t &from = a.entries[i], &to = b.entries[i];
        out.entries[i] = {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue),
                          blend(from.alpha, to.alpha), blend(from.rate, to.rate)};
    }
    return out;
}

std::optional<vertex_offsets_t> ParseVertexOffsets(const any::CAny& value)
{
    if (value.kind() != any::CAny::kind_object)
        return std::nullopt;
    vertex_offsets_t offsets{};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const auto read = read_corner(value.find_member(corner_names[corner]));
        if (read)
            offsets[corner] = *read;
        else if (corner == 0)
            return std::nullopt;
    }
    return offsets;
}

std::optional<vertex_offsets_t> InterpolateVertexOffsets(const SsKeyframe& key, const SsKeyframe& next, float rate)
{
    const auto a = ParseVertexOffsets(key.value);
    const auto b = ParseVertexOffsets(next.value);
    if (!a || !b)
        return a ? a : b;
    const SsCurve curve = curve_between(key, next);
    vertex_offsets_t out;
    for (std::size_t corner = 0; corner < 4; ++corner)
        for (std::size_t axis = 0; axis < 2; ++axis)
            out[corner][axis] = Interpolate(key.interpolation, curve, rate, (*a)[corner][axis], (*b)[corner][axis]);
    return out;
}

} // namespace orvane::articulated::detail
