// The whirlwind's streaks: sixty pairs up and down the column, the first pair zero-sized at the
// base and at the top, every streak invisible until its envelope writes its alpha, a delay holding
// back the streaks and the three sounds, and id 35 with its height and its own three sounds.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/wind_streaks.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 whirlwind_base(2, 1, -3);

std::vector<const CPrimitive*> wind_streaks()
{
    std::vector<const CPrimitive*> streaks;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(particle))
            streaks.push_back(streak);
    return streaks;
}

catalogue_start_t whirlwind(float scale, float height, double delay)
{
    return by_spawn([=] { efEffect::SpawnWhirlwind(whirlwind_base, scale, height, delay); });
}

void expect_whirl_column(float scale, float height, double delay)
{
    const auto streaks = wind_streaks();
    ASSERT_EQ(streaks.size(), 120u);
    for (std::size_t k = 0; k < streaks.size(); ++k) {
        const CPrimitive* streak = streaks[k];
        const float f = float(k / 2) / 60.0f;
        const float lift = k % 2 == 0 ? f * height : (1.0f - f) * height;
        expect_near_point(streak->initial.position, whirlwind_base + D3DXVECTOR3(0, lift, 0), 1e-4f);
        EXPECT_EQ(streak->initial.colour, 0x00C86432u);
        EXPECT_FLOAT_EQ(streak->initialAlpha, float(0x50) / 255.0f);
        EXPECT_DOUBLE_EQ(streak->age, -delay);
        EXPECT_GE(streak->lifetime, 1.2);
        EXPECT_LT(streak->lifetime, 1.5);
        EXPECT_FALSE(streak->tiltToAxis);
        EXPECT_NEAR(streak->initial.size.x, streak->sizeTween.a.x, 1e-6f) << "the same start and end size";
        EXPECT_LE(streak->initial.size.x, 1.4f * scale * f + 1e-5f);
        // The orbit: the start angle and radius, four turns a second.
        EXPECT_NEAR(streak->positionTween.a.x, 4.0f * 3.1415927f * f, 1e-4f);
        EXPECT_NEAR(streak->positionTween.a.z, std::sin(3.1415927f * f) * scale / 5.0f, 1e-5f);
        EXPECT_NEAR(streak->positionTween.b.x - streak->positionTween.a.x, 8.0f * 3.1415927f * float(streak->lifetime),
                    1e-3f);
    }
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(streaks[k]->initial.size.x, 0.0f) << "the first pair has no size";
        EXPECT_EQ(streaks[k]->positionTween.a.z, 0.0f) << "and no orbit";
    }
}

std::vector<catalogue_case_t> whirlwind_streak_cases()
{
    SEffectRequest id35 = plain_request(35);
    id35.position = whirlwind_base;
    id35.scale = 3;
    const std::vector<std::string> sounds{"ef073", "ef810", "ef098"};
    return {
        {"sixty_pairs_up_and_down_the_column", whirlwind(2, 5, 0), zero_frames(1),
         [sounds](const catalogue_run_t& run) {
             expect_whirl_column(2, 5, 0);
             EXPECT_EQ(run.sounds, sounds);
         }},
        {"a_delay_holds_back_the_streaks_and_sounds", whirlwind(2, 5, 0.5), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_whirl_column(2, 5, 0.5);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073 after 0.5 at 100", "ef810 after 0.5 at 100",
                                                             "ef098 after 0.5 at 100"}));
         }},
        {"delayed_streaks_stay_invisible_until_they_start", whirlwind(2, 5, 0.5), steady_frames(20),
         [](const catalogue_run_t&) {
             for (const CPrimitive* streak : wind_streaks())
                 EXPECT_EQ(streak->current.colour >> 24, 0u);
         }},
        {"streaks_show_once_their_envelope_runs", whirlwind(2, 5, 0), steady_frames(40),
         [](const catalogue_run_t&) {
             const auto streaks = wind_streaks();
             ASSERT_EQ(streaks.size(), 120u);
             EXPECT_GT(streaks[60]->current.colour >> 24, 0u);
             EXPECT_LE(streaks[60]->current.colour >> 24, 0x50u);
         }},
        {"id_35_rises_1_1_scales_and_3_3_and_sounds_twice", by_request(id35), zero_frames(1),
         [sounds](const catalogue_run_t& run) {
             expect_whirl_column(3, 1.1f * 3 + 3.3f, 0);
             std::vector<std::string> twice = sounds;
             twice.insert(twice.end(), sounds.begin(), sounds.end());
             EXPECT_EQ(run.sounds, twice);
         }},
        {"scale_zero_leaves_every_streak_empty_on_the_axis", whirlwind(0, 0, 0), steady_frames(30),
         [](const catalogue_run_t&) {
             for (const CPrimitive* streak : wind_streaks()) {
                 EXPECT_EQ(streak->current.size.x, 0.0f);
                 expect_near_point(streak->current.position, whirlwind_base);
             }
         }},
    };
}

class WhirlwindStreakCases : public CatalogueCaseTest {};
TEST_P(WhirlwindStreakCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, WhirlwindStreakCases, testing::ValuesIn(whirlwind_streak_cases()), case_name);

} // namespace
} // namespace orvane::test
