#include "scene/articulated/keyframe_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::articulated::detail {
namespace {

using any::CAny;

SsKeyframe key(std::int32_t frame, CAny value, std::int32_t interpolation = ip_linear, SsCurve curve = {})
{
    return {frame, interpolation, curve, std::move(value)};
}

SsAttribute attribute_of(std::initializer_list<SsKeyframe> keys)
{
    SsAttribute attribute;
    attribute.kind = attr_posx;
    for (const SsKeyframe& k : keys)
        attribute.keys.emplace(k.frame, k);
    return attribute;
}

TEST(ArticulatedKeys, LookupRateAndValidityAroundTheKeys)
{
    const SsAttribute attribute = attribute_of({key(5, CAny(1.0f)), key(10, CAny(2.0f)), key(10 + 10, CAny(3.0f), ip_none)});
    const struct {
        std::int32_t frame;
        std::int32_t key_frame;
        std::int32_t next_frame; // -1: none
        bool valid;
        float rate;
    } cases[] = {
        {0, 5, 5, false, 1.0f},    // before the first key: the first key, its own next, rate 1
        {5, 5, 10, true, 0.0f},    {7, 5, 10, true, 0.4f}, {10, 10, 20, true, 0.0f},
        {15, 10, 20, true, 0.5f},  {20, 20, -1, true, 0.0f}, {99, 20, -1, true, 0.0f}, // after the last: rate 0
    };
    for (const auto& c : cases) {
        const key_span_t span = FindKeys(attribute, c.frame);
        ASSERT_NE(span.key, nullptr);
        EXPECT_EQ(span.key->frame, c.key_frame) << c.frame;
        EXPECT_EQ(span.next ? span.next->frame : -1, c.next_frame) << c.frame;
        EXPECT_EQ(span.valid, c.valid) << c.frame;
        EXPECT_FLOAT_EQ(Rate(span, c.frame), c.rate) << c.frame;
    }
    EXPECT_EQ(FindKeys(SsAttribute{}, 3).key, nullptr) << "no keys, no span";
}

TEST(ArticulatedKeys, TypeNoneHasRateZero)
{
    const SsAttribute attribute = attribute_of({key(0, CAny(4.0f), ip_none), key(10, CAny(8.0f))});
    EXPECT_EQ(Rate(FindKeys(attribute, 5), 5), 0.0f);
}

float cubic(float p0, float p1, float p2, float p3, float s)
{
    return (1 - s) * (1 - s) * (1 - s) * p0 + 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s * p3;
}

// The bezier value the halving search of eight steps finds, written out independently.
float bezier_expected(float k0, float k1, const SsCurve& c, float t, float a, float b)
{
    const float x = k0 + (k1 - k0) * t;
    float s = 0.5f;
    const float steps[] = {0.25f, 0.125f, 0.0625f, 0.03125f, 0.015625f, 0.0078125f, 0.00390625f, 0.001953125f};
    for (float step : steps)
        s = cubic(k0, k0 + c.start_time, k1 + c.end_time, k1, s) > x ? s - step : s + step;
    return cubic(a, a + c.start_value, b + c.end_value, b, s);
}

TEST(ArticulatedKeys, EveryInterpolationTypeAtSeveralRates)
{
    const float a = 2, b = 10;
    const SsCurve curve{1.5f, 4.0f, -2.0f, -3.0f, 0, 0};
    for (const float t : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const float t2 = t * t, t3 = t2 * t;
        const float hermite = (2 * t3 - 3 * t2 + 1) * a + (3 * t2 - 2 * t3) * b + (t3 - 2 * t2 + t) * (curve.start_value - a) +
                              (t3 - t2) * (curve.end_value - b);
        const struct {
            std::int32_t type;
            float expected;
        } cases[] = {
            {ip_none, a},
            {ip_linear, a + (b - a) * t},
            {ip_hermite, hermite},
            {ip_acceleration, a + (b - a) * t * t},
            {ip_deceleration, a + (b - a) * (1 - (1 - t) * (1 - t))},
            {9, a}, // an unknown type holds the start value
        };
        for (const auto& c : cases)
            EXPECT_NEAR(Interpolate(c.type, curve, t, a, b), c.expected, 1e-5f) << c.type << " at " << t;
    }
}

TEST(ArticulatedKeys, BezierIsLaidBetweenTheKeysOwnFrames)
{
    // The curve stores other key frames; the keys' own frames 4 and 12 are used.
    const SsCurve curve{2.0f, 6.0f, -3.0f, 1.0f, 100.0f, 200.0f};
    const SsKeyframe from = key(4, CAny(1.0f), ip_bezier, curve), to = key(12, CAny(9.0f));
    for (const float t : {0.1f, 0.5f, 0.75f}) {
        const std::optional<float> value = InterpolateReal(from, to, t);
        ASSERT_TRUE(value);
        EXPECT_NEAR(*value, bezier_expected(4, 12, curve, t, 1, 9), 1e-5f) << t;
    }
    EXPECT_NE(*InterpolateReal(from, to, 0.5f), bezier_expected(100, 200, curve, 0.5f, 1, 9));
}

TEST(ArticulatedKeys, ReadingRealsAndBooleans)
{
    EXPECT_EQ(ReadReal(CAny(2.5)), 2.5f);
    EXPECT_EQ(ReadReal(CAny("-3.25")), -3.25f);
    EXPECT_EQ(ReadReal(CAny(std::int64_t(7))), 7.0f);
    EXPECT_FALSE(ReadReal(CAny(CAny::array_t{})));
    EXPECT_EQ(ReadBool(CAny("1")), true);
    EXPECT_EQ(ReadBool(CAny("0.4")), false);
    EXPECT_EQ(ReadBool(CAny(std::int64_t(2))), true);
    EXPECT_FALSE(ReadBool(CAny()));
    // A key whose value holds no real leaves the attribute alone; a next key without one holds K.
    EXPECT_FALSE(InterpolateReal(key(0, CAny()), key(10, CAny(1.0f)), 0.5f));
    EXPECT_EQ(InterpolateReal(key(0, CAny(3.0f)), key(10, CAny()), 0.5f), 3.0f);
}

TEST(ArticulatedKeys, RgbaWordsFromIntegersAndHexText)
{
    std::array<float, 4> rgba{};
    ParseRgba(CAny("80FF0000"), rgba);
    EXPECT_FLOAT_EQ(rgba[0], 1.0f * 255 * 0.003921569f);
    EXPECT_FLOAT_EQ(rgba[1], 0);
    EXPECT_FLOAT_EQ(rgba[2], 0);
    EXPECT_FLOAT_EQ(rgba[3], 128 * 0.003921569f);
    ParseRgba(CAny(std::uint64_t(0xFF0000FF)), rgba);
    EXPECT_FLOAT_EQ(rgba[2], 255 * 0.003921569f);
    EXPECT_FLOAT_EQ(rgba[0], 0);
    const std::array<float, 4> kept = rgba;
    ParseRgba(CAny(1.5f), rgba);
    EXPECT_EQ(rgba, kept) << "a real is no colour";
}

CAny entry(const char* rgba, float rate)
{
    return CAny(CAny::object_t{{"rgba", CAny(rgba)}, {"rate", CAny(rate)}});
}

TEST(ArticulatedKeys, ColourBlendTexts)
{
    const SColorBlend whole = ParseColorBlend(CAny(CAny::object_t{
        {"target", CAny("whole")}, {"blendType", CAny("mul")}, {"color", entry("FF00FF00", 0.5f)}}));
    EXPECT_EQ(whole.target, SColorBlend::target_whole);
    EXPECT_EQ(whole.blend_type, 4);
    EXPECT_FLOAT_EQ(whole.entries[0].green, 255 * 0.003921569f);
    EXPECT_FLOAT_EQ(whole.entries[0].red, 0);
    EXPECT_FLOAT_EQ(whole.entries[0].rate, 0.5f);
    EXPECT_FLOAT_EQ(whole.entries[1].red, 1) << "other entries keep their default";

    const SColorBlend vertex = ParseColorBlend(CAny(CAny::object_t{{"target", CAny(std::int64_t(1))},
                                                                   {"blendType", CAny("sub")},
                                                                   {"RB", entry("400000FF", 0.25f)},
                                                                   {"color", entry("FF000000", 0.1f)}}));
    EXPECT_EQ(vertex.target, SColorBlend::target_vertex);
    EXPECT_EQ(vertex.blend_type, 3);
    EXPECT_FLOAT_EQ(vertex.entries[3].alpha, 64 * 0.003921569f);
    EXPECT_FLOAT_EQ(vertex.entries[0].rate, 1) << "\"color\" is not read for a vertex blend";

    const SColorBlend odd = ParseColorBlend(CAny(CAny::object_t{{"target", CAny("all")}, {"blendType", CAny("screen")}}));
    EXPECT_EQ(odd.target, 0);
    EXPECT_EQ(odd.blend_type, 0);
    EXPECT_EQ(ParseColorBlend(CAny("FF000000")).blend_type, 0);
}

TEST(ArticulatedKeys, WholeBlendFollowedByAVertexBlendTakesTheCornersMaxima)
{
    const SsKeyframe from = key(0, CAny(CAny::object_t{{"target", CAny("whole")}, {"blendType", CAny("add")},
                                                      {"color", entry("00000000", 0.0f)}}));
    const SsKeyframe to = key(10, CAny(CAny::object_t{{"target", CAny("vertex")},
                                                     {"blendType", CAny("mix")},
                                                     {"LT", entry("FF200000", 0.2f)},
                                                     {"RT", entry("80004000", 0.8f)},
                                                     {"LB", entry("00000060", 0.4f)},
                                                     {"RB", entry("10000000", 0.1f)}}));
    const SColorBlend half = InterpolateColorBlend(from, to, 0.5f);
    EXPECT_EQ(half.target, SColorBlend::target_whole) << "K's target and blend type";
    EXPECT_EQ(half.blend_type, 2);
    const float u = 0.003921569f;
    EXPECT_FLOAT_EQ(half.entries[0].red, 0.5f * 0x20 * u);
    EXPECT_FLOAT_EQ(half.entries[0].green, 0.5f * 0x40 * u);
    EXPECT_FLOAT_EQ(half.entries[0].blue, 0.5f * 0x60 * u);
    EXPECT_FLOAT_EQ(half.entries[0].alpha, 0.5f * 0xFF * u);
    EXPECT_FLOAT_EQ(half.entries[0].rate, 0.5f * 0.8f);
}

TEST(ArticulatedKeys, VertexBlendFollowedByAWholeBlendSpreadsItsOneEntry)
{
    const SsKeyframe from = key(0, CAny(CAny::object_t{{"target", CAny("vertex")}, {"LB", entry("FF000000", 0.0f)}}));
    const SsKeyframe to = key(4, CAny(CAny::object_t{{"target", CAny("whole")}, {"color", entry("FFFF0000", 1.0f)}}));
    const SColorBlend quarter = InterpolateColorBlend(from, to, 0.25f);
    EXPECT_EQ(quarter.target, SColorBlend::target_vertex);
    EXPECT_FLOAT_EQ(quarter.entries[2].red, 0.25f * 255 * 0.003921569f);
    EXPECT_FLOAT_EQ(quarter.entries[2].rate, 0.25f);
    EXPECT_FLOAT_EQ(quarter.entries[3].rate, 1.0f) << "default 1 towards 1";
}

TEST(ArticulatedKeys, VertexOffsetTexts)
{
    const auto offsets = ParseVertexOffsets(CAny(CAny::object_t{
        {"LT", CAny("3 4")}, {"RB", CAny(CAny::array_t{CAny(std::int64_t(-1)), CAny(2.5)})}, {"LB", CAny(CAny::array_t{CAny(6.0f)})}}));
    ASSERT_TRUE(offsets);
    EXPECT_EQ((*offsets)[0], (std::array<float, 2>{3, -4}));
    EXPECT_EQ((*offsets)[1], (std::array<float, 2>{0, 0})) << "a corner without a member";
    EXPECT_EQ((*offsets)[2], (std::array<float, 2>{6, -0.0f})) << "a missing y reads 0";
    EXPECT_EQ((*offsets)[3], (std::array<float, 2>{-1, -2.5f}));
    EXPECT_FALSE(ParseVertexOffsets(CAny(CAny::object_t{{"RT", CAny("1 1")}}))) << "no LT x: none";
    EXPECT_FALSE(ParseVertexOffsets(CAny(CAny::object_t{{"LT", CAny("x 1")}})));
    EXPECT_FALSE(ParseVertexOffsets(CAny("3 4")));
}

TEST(ArticulatedKeys, VertexOffsetsInterpolateOrFallBackToTheOneGiven)
{
    const SsKeyframe from = key(0, CAny(CAny::object_t{{"LT", CAny("0 0")}, {"RB", CAny("8 -8")}}));
    const SsKeyframe to = key(10, CAny(CAny::object_t{{"LT", CAny("4 2")}}));
    const auto half = InterpolateVertexOffsets(from, to, 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ((*half)[0], (std::array<float, 2>{2, -1}));
    EXPECT_EQ((*half)[3], (std::array<float, 2>{4, 4}));
    const SsKeyframe none = key(10, CAny("nothing"));
    EXPECT_EQ(InterpolateVertexOffsets(from, none, 0.5f), ParseVertexOffsets(from.value));
    EXPECT_EQ(InterpolateVertexOffsets(none, to, 0.5f), ParseVertexOffsets(to.value));
    EXPECT_FALSE(InterpolateVertexOffsets(none, none, 0.5f));
}

} // namespace
} // namespace orvane::articulated::detail
