// The ease curves against their formulas (the angles are the float values widened), and the
// flicker ease's one step of the effects' generator.
#include "effect/toolkit/easing.h"
#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::test {
namespace {

TEST(Easing, each_curve_at_its_start_middle_and_end)
{
    const double pi = double(3.14159265358979f);
    struct case_t {
        const char* name;
        EaseFunction ease;
        double t;
        float expected;
    };
    const case_t cases[] = {
        {"linear", EaseLinear, 0.25, 0.25f},
        {"sine out end", EaseSineOut, 1.0, float(std::sin(pi / 2))},
        {"sine out middle", EaseSineOut, 0.5, float(std::sin(0.5 * pi / 2))},
        {"arch middle", EaseSineArch, 0.5, float(std::sin(0.5 * pi))},
        {"arch end", EaseSineArch, 1.0, float(std::sin(pi))},
        {"arch below zero", EaseSineArch, -0.5, float(std::sin(-0.5 * pi))},
        {"arch abs below zero", EaseSineArchAbs, -0.5, float(std::abs(std::sin(-0.5 * pi)))},
        {"two arches top", EaseSineArch2, 0.25, float(std::abs(std::sin(0.25 * 2 * pi)))},
        {"two arches between", EaseSineArch2, 0.5, float(std::abs(std::sin(0.5 * 2 * pi)))},
        {"four arches top", EaseSineArch4, 0.125, float(std::abs(std::sin(0.125 * 4 * pi)))},
        {"ten humps top", EaseAbsSin10, 0.05, 1.0f},
        {"ten humps below zero", EaseAbsSin10, -0.15, 1.0f},
        {"ten humps a third up the first", EaseAbsSin10, 1.0 / 30, float(std::sin(pi / 3))},
        {"square root", EaseSqrt, 0.25, 0.5f},
        {"ramp at a sixteenth", EaseRamp25, 0.0625, 0.5f},
        {"ramp at its quarter", EaseRamp25, 0.25, 1.0f},
        {"ramp held after its quarter", EaseRamp25, 0.9, 1.0f},
        {"quarter root", EaseQuarterRoot, 0.0625, 0.5f},
        {"eighth root", EaseEighthRoot, 1.0 / 256, 0.5f},
        {"sixteenth root", EaseSixteenthRoot, 1.0 / 65536, 0.5f},
        {"square", EaseSquare, 0.5, 0.25f},
        {"cube", EaseCube, 0.5, 0.125f},
        {"cube end", EaseCube, 1.0, 1.0f},
    };
    for (const case_t& c : cases)
        EXPECT_FLOAT_EQ(c.ease(c.t), c.expected) << c.name;
    EXPECT_NEAR(EaseSineArch2(0.5), 0.0f, 1e-6f);
    for (int hump = 0; hump <= 10; ++hump)
        EXPECT_NEAR(EaseAbsSin10(hump / 10.0), 0.0f, 1e-6f) << "between humps " << hump;
    EXPECT_TRUE(std::isnan(EaseSqrt(-0.25)));
    EXPECT_TRUE(std::isnan(EaseQuarterRoot(-1.0)));
}

TEST(Easing, the_flicker_ease_answers_nothing_or_its_argument_by_one_step_of_the_effects_generator)
{
    effect_random() = Xorshift::xorshift128_t{11, 22, 33, 44};
    Xorshift::xorshift128_t expected{11, 22, 33, 44};
    const Xorshift::xorshift128_t program = program_random();
    int zeros = 0;
    for (int i = 0; i < 400; ++i) {
        const bool dark = (expected.next() & 1u) != 0;
        const float seen = EaseFlicker(0.75);
        EXPECT_EQ(seen, dark ? 0.0f : 0.75f) << i;
        zeros += dark;
    }
    EXPECT_EQ(effect_random().w, expected.w);
    EXPECT_EQ(program_random().w, program.w);
    EXPECT_GT(zeros, 150);
    EXPECT_LT(zeros, 250);
}

TEST(Easing, the_blink_ease_answers_all_or_nothing_by_one_step_of_the_effects_generator_whatever_the_progress)
{
    effect_random() = Xorshift::xorshift128_t{11, 22, 33, 44};
    Xorshift::xorshift128_t expected{11, 22, 33, 44};
    const Xorshift::xorshift128_t program = program_random();
    for (int i = 0; i < 400; ++i) {
        const bool dark = (expected.next() & 1u) != 0;
        EXPECT_EQ(EaseBlink(i % 4 == 0 ? 0.0 : 0.37), dark ? 0.0f : 1.0f) << i;
    }
    EXPECT_EQ(effect_random().w, expected.w);
    EXPECT_EQ(program_random().w, program.w);
}

} // namespace
} // namespace orvane::test
