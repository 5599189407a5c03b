// The streaks: from where to where, how their alpha comes in, and the sparkle's after-images.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/glow_streaks.h"
#include "hits/laid_particles.h"

namespace orvane::test {
namespace {

const D3DXVECTOR3 streak_from(1, 2, 3);
const D3DXVECTOR3 streak_to(4, 6, 3);

// The alpha channel's value at a fraction of a one-second life.
float streak_alpha_at(const CBillboard& streak, double fraction)
{
    float alpha = 0.0f;
    streak.alphaTween.evaluate(alpha, 0.0f, fraction, 1.0);
    return alpha;
}

std::vector<catalogue_case_t> glow_streak_cases()
{
    return {
        {"flicker_streak_flies_from_transparent_to_the_colour",
         by_spawn([] { efEffect::SpawnFlickerStreak(streak_from, streak_to, 0xCC64C8FF, 0.5f, 1.0); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 1u);
             const CBillboard& streak = *laid[0];
             EXPECT_EQ(streak.initial.position, streak_from);
             EXPECT_EQ(streak.initial.colour, 0x0064C8FFu);
             EXPECT_EQ(streak.initial.size, D3DXVECTOR2(0.5f, 0.5f));
             EXPECT_EQ(streak.positionTween.interpolator, &TweenLerp3);
             EXPECT_EQ(streak.positionTween.ease, &EaseSqrt);
             EXPECT_EQ(streak.positionTween.a, streak_to);
             EXPECT_EQ(streak.alphaTween.ease, &EaseFlicker);
             EXPECT_FLOAT_EQ(streak.alphaTween.a, 0.8f);
             EXPECT_TRUE(streak.depthTest);
         }},
        {"cross_streak_blinks_ten_times_through_walls",
         by_spawn([] { efEffect::SpawnCrossStreak(streak_from, streak_to, 0xCC64C8FF, 0.5f, 1.0); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 1u);
             const auto* streak = dynamic_cast<const CBBAfter*>(laid[0]);
             ASSERT_NE(streak, nullptr);
             EXPECT_FALSE(streak->depthTest);
             EXPECT_EQ(streak->initial.colour, 0x0064C8FFu);
             EXPECT_EQ(streak->positionTween.a, streak_to);
             EXPECT_DOUBLE_EQ(streak->afterImageInterval, 0.1);
             EXPECT_DOUBLE_EQ(streak->afterImageLifetime, 1.0);
             // Bright at each hump's top, dark between.
             for (int hump = 0; hump < 10; ++hump) {
                 EXPECT_NEAR(streak_alpha_at(*streak, 0.1 * hump + 0.05), 0.8f, 1e-5f) << hump;
                 EXPECT_NEAR(streak_alpha_at(*streak, 0.1 * hump), 0.0f, 1e-5f) << hump;
             }
         }},
        {"cross_streak_leaves_an_after_image_every_tenth_of_a_second",
         by_spawn([] { efEffect::SpawnCrossStreak(streak_from, streak_to, 0xCC64C8FF, 0.5f, 1.0); }),
         steady_frames(22), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 1);
             EXPECT_EQ(run.last().particles[5], 4);
         }},
    };
}

class GlowStreakCases : public CatalogueCaseTest {};

TEST_P(GlowStreakCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GlowStreakCases, testing::ValuesIn(glow_streak_cases()), case_name);

} // namespace
} // namespace orvane::test
