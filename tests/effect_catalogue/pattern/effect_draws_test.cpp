// The catalogue's random draws come from the effects' generator in the arithmetic they name, and
// never move the program-wide one.
#include "effect/toolkit/effect_draws.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

constexpr Xorshift::xorshift128_t fixed_state{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};

TEST(CatalogueDraws, DoublesAndBoundsTakeTwoDrawsEachFromTheEffectsGenerator)
{
    const Xorshift::xorshift128_t program_before = program_random();
    effect_random() = fixed_state;
    Xorshift::xorshift128_t mirror = fixed_state;

    const double ranged = effect_range_double(2.0, 4.0);
    EXPECT_DOUBLE_EQ(ranged, 2.0 + 2.0 * canonical_double(mirror));
    const double between = effect_between(4.0, 2.0);
    EXPECT_DOUBLE_EQ(between, 2.0 + 2.0 * canonical_double(mirror)) << "bounds in either order";
    EXPECT_EQ(effect_between(3.0, 3.0), 3.0);
    EXPECT_EQ(effect_random().w, mirror.w) << "equal bounds draw nothing";

    const std::uint32_t word = effect_nonnegative();
    EXPECT_EQ(word, uniform_below(mirror, 0x80000000u));
    EXPECT_LE(word, 0x7FFFFFFFu);
    EXPECT_EQ(program_random().w, program_before.w);
    EXPECT_EQ(program_random().x, program_before.x);
}

} // namespace
} // namespace orvane::test
