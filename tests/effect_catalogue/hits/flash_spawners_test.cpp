// The flash and burst spawners of the hits: the layers, sizes, colours, lifetimes and delays of
// each, the start time that holds every particle back, the sized burst's clamp and fall, the
// colour burst's sound at its size threshold, the variant colour rows and the blood sheets.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/blood_spawners.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/hit_colours.h"
#include "effect/toolkit/effect_colour.h"
#include "hits/laid_particles.h"

#include <functional>

namespace orvane::test {
namespace {

const D3DXVECTOR3 flash_point(1, 2, 3);

catalogue_start_t flash_spawn(std::function<void()> spawn)
{
    return [spawn] {
        spawn();
        return static_cast<CEffect*>(nullptr);
    };
}

catalogue_start_t flash_request(std::int32_t id, float scale, std::int32_t variant = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = flash_point;
    request.scale = scale;
    request.variant = variant;
    return by_request(request);
}

// Every particle laid in the group waits the start time plus its own offset.
void expect_waits(std::int32_t group, double startTime)
{
    for (const CBillboard* particle : laid_in(group))
        EXPECT_LE(particle->age, -startTime + 1e-12);
}

void expect_grows_to(const CBillboard& particle, float size, EaseFunction ease)
{
    EXPECT_EQ(particle.initial.size, D3DXVECTOR2(0, 0));
    EXPECT_EQ(particle.sizeTween.interpolator, &TweenLerp2);
    EXPECT_EQ(particle.sizeTween.ease, ease);
    EXPECT_FLOAT_EQ(particle.sizeTween.a.x, size);
    EXPECT_FLOAT_EQ(particle.sizeTween.a.y, size);
}

void expect_fade(const CBillboard& particle, float in, float out)
{
    EXPECT_EQ(particle.alphaTween.interpolator, &TweenEnvelope);
    EXPECT_EQ(particle.alphaTween.ease, &EaseLinear);
    EXPECT_FLOAT_EQ(particle.alphaTween.a, in);
    EXPECT_FLOAT_EQ(particle.alphaTween.b, out);
}

// The three layers of a shine flash from `first` on.
void expect_shine(const std::vector<const CBillboard*>& laid, std::size_t first, std::uint32_t base, float size,
                  std::uint32_t end, double lifetime, double startTime)
{
    const float halves[] = {0.6f, 1.4f, 0.4f};
    const std::uint32_t alphas[] = {0xC8, 0x64, 0xF0};
    const float rotations[] = {0.0f, 0.1f, 0.0f};
    for (std::size_t layer = 0; layer < 3; ++layer) {
        SCOPED_TRACE(layer);
        const CBillboard& glow = *laid.at(first + layer);
        EXPECT_FLOAT_EQ(glow.initial.size.x, halves[layer] * size);
        EXPECT_FLOAT_EQ(glow.initial.size.y, halves[layer] * size);
        EXPECT_EQ(glow.initial.colour, (alphas[layer] << 24) | (base & 0xFFFFFF));
        EXPECT_FLOAT_EQ(glow.initial.rotation, rotations[layer]);
        EXPECT_EQ(glow.colorTween.interpolator, &TweenLerp4);
        EXPECT_EQ(glow.colorTween.a, ColorToFloat4(end));
        EXPECT_DOUBLE_EQ(glow.lifetime, lifetime);
        EXPECT_DOUBLE_EQ(glow.age, -startTime);
        EXPECT_FALSE(glow.depthTest);
        EXPECT_EQ(glow.group, 5);
    }
}

// The vertical pull of a ball burst's balls (all the same).
float ball_pull(const CBillboard& ball)
{
    EXPECT_EQ(ball.positionTween.interpolator, &TweenBallistic);
    EXPECT_EQ(ball.positionTween.ease, &EaseSqrt);
    return ball.positionTween.b.y;
}

catalogue_case_t sized_burst_case(const char* name, float size, float held, float pull)
{
    return {name, flash_spawn([size] { efEffect::SpawnBallBurstSized(flash_point, 0xC8C86432, size); }), zero_frames(1),
            [size, held, pull](const catalogue_run_t&) {
                const auto balls = laid_in(5);
                ASSERT_EQ(balls.size(), 16u);
                for (const CBillboard* ball : balls) {
                    EXPECT_FLOAT_EQ(ball_pull(*ball), pull);
                    EXPECT_GE(ball->initial.size.x, 0.05f * held - 1e-6f);
                    EXPECT_LT(ball->initial.size.x, 0.12f * held);
                    EXPECT_GE(ball->lifetime, 0.25);
                    EXPECT_LT(ball->lifetime, 0.35);
                    // The lift is three sizes; the throw adds at most 3.6 sizes either way.
                    EXPECT_NEAR(ball->positionTween.a.y, 3.0f * size, 3.6f * size + 1e-5f);
                    expect_fade(*ball, 0.2f, 0.8f);
                    EXPECT_FALSE(ball->depthTest);
                    EXPECT_DOUBLE_EQ(ball->age, 0.0);
                }
            }};
}

catalogue_case_t colour_burst_sound_case(const char* name, float size, const char* sound)
{
    const auto spawn = [size] { efEffect::SpawnColorBallBurst(flash_point, 0xC8C86432, size, 0xC86432, 0xC85032); };
    return {name, flash_spawn(spawn), zero_frames(1), [sound](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, std::vector<std::string>{sound});
            }};
}

void expect_blood(const CBillboard& particle, std::uint32_t firstFrame, double age)
{
    const auto* splat = dynamic_cast<const CBBSprite*>(&particle);
    ASSERT_NE(splat, nullptr);
    EXPECT_EQ(splat->anim.firstFrame, firstFrame);
    EXPECT_EQ(splat->anim.frameCount, 4u);
    EXPECT_EQ(splat->anim.columns, 4u);
    EXPECT_FLOAT_EQ(splat->anim.cellWidth, 0.25f);
    EXPECT_FLOAT_EQ(splat->anim.cellHeight, 0.25f);
    EXPECT_EQ(splat->anim.mode, 2);
    EXPECT_DOUBLE_EQ(splat->anim.duration, 0.5);
    EXPECT_EQ(splat->initial.colour, 0xFFFFFFFFu);
    EXPECT_DOUBLE_EQ(splat->lifetime, 0.5);
    EXPECT_NEAR(splat->age, age, 1e-12);
    EXPECT_FLOAT_EQ(splat->sizeTween.a.x, 2.0f * splat->initial.size.x);
    expect_fade(*splat, 0.1f, 0.8f);
    EXPECT_FALSE(splat->depthTest);
}

void expect_thrown_blood(const std::vector<const CBillboard*>& splats, float size, bool alternate)
{
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const CBillboard& splat = *splats.at(i);
        const bool second_row = alternate ? i % 2 == 0 : i % 4 == 0;
        expect_blood(splat, second_row ? 4 : 12, -0.005 * double(i));
        EXPECT_GE(splat.initial.size.x, 0.3f * size);
        EXPECT_LT(splat.initial.size.x, 0.6f * size);
        EXPECT_EQ(splat.initial.pivot, D3DXVECTOR2(0, 0.9f));
        EXPECT_EQ(splat.pivotTween.a, D3DXVECTOR2(0, 1.1f));
        EXPECT_GE(splat.initial.rotation, 0.0f);
        EXPECT_LT(splat.initial.rotation, 6.2831855f);
    }
}

std::vector<catalogue_case_t> flash_cases()
{
    return {
        {"shine_flash_takes_the_base_colours_rgb", flash_spawn([] {
             efEffect::SpawnShineFlash(flash_point, 0xFF102030, 2.0f, 0x40C83232, 0.5, 0.3);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 3u);
             expect_shine(laid, 0, 0x102030, 2.0f, 0x40C83232, 0.5, 0.3);
         }},
        {"impact_flash_grows_three_glows", flash_spawn([] {
             efEffect::SpawnImpactFlash(flash_point, 0xC8C85032, 2.0f, 0.3);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 3u);
             const float sizes[] = {0.8f, 1.8f, 2.4f};
             for (std::size_t i = 0; i < 3; ++i) {
                 expect_grows_to(*laid[i], sizes[i], &EaseSqrt);
                 expect_fade(*laid[i], 0.0f, 0.7f);
                 EXPECT_EQ(laid[i]->initial.colour, 0xC8C85032u);
                 EXPECT_DOUBLE_EQ(laid[i]->lifetime, 0.2);
                 EXPECT_FALSE(laid[i]->depthTest);
             }
             expect_waits(5, 0.3);
         }},
        {"ball_burst_throws_sixteen_then_shines", flash_spawn([] {
             efEffect::SpawnBallBurst(flash_point, 0xC8C86432, 2.0f, 0.3);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 19u);
             for (std::size_t i = 0; i < 16; ++i) {
                 const CBillboard& ball = *laid[i];
                 EXPECT_GE(ball.lifetime, 0.35);
                 EXPECT_LT(ball.lifetime, 0.5);
                 EXPECT_GE(ball.initial.size.x, 0.2f);
                 EXPECT_LT(ball.initial.size.x, 0.5f);
                 EXPECT_EQ(ball.initial.colour, 0xC8C86432u);
                 EXPECT_FLOAT_EQ(ball_pull(ball), -20.0f);
                 // Lifted by 1.8 sizes, thrown at most 2.5 x 1.2 sizes either way.
                 EXPECT_NEAR(ball.positionTween.a.y, 3.6f, 6.0f + 1e-5f);
                 expect_fade(ball, 0.2f, 0.8f);
                 EXPECT_DOUBLE_EQ(ball.age, -0.3);
             }
             expect_shine(laid, 16, 0xC86432, 2.0f, 0x00C83232, 0.2, 0.3);
             EXPECT_TRUE(run.sounds.empty());
         }},
        sized_burst_case("sized_burst_below_its_clamp_drifts_up", 0.5f, 1.5f, 2.0f),
        sized_burst_case("sized_burst_of_one_falls_slowly", 1.0f, 1.5f, -3.0f),
        sized_burst_case("sized_burst_inside_its_clamp", 3.0f, 3.0f, -23.0f),
        sized_burst_case("sized_burst_of_four_falls_fastest", 4.0f, 4.0f, -33.0f),
        sized_burst_case("sized_burst_above_its_clamp", 6.0f, 4.5f, -33.0f),
        colour_burst_sound_case("colour_burst_of_three_plays_the_small_sound", 3.0f, "sb002"),
        colour_burst_sound_case("colour_burst_above_three_plays_the_large_sound", 3.01f, "sb000"),
        {"variant_burst_takes_its_rows_colours", flash_request(290, 1.5f, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 19u);
             for (std::size_t i = 0; i < 16; ++i) {
                 EXPECT_EQ(laid[i]->initial.colour, 0xC86464C8u);
                 EXPECT_GE(laid[i]->initial.size.x, 0.25f);
                 EXPECT_LT(laid[i]->initial.size.x, 0.5f);
                 EXPECT_DOUBLE_EQ(laid[i]->age, 0.0);
             }
             expect_shine(laid, 16, 0x6464C8, 1.5f, 0x3232C8, 0.2, 0.0);
             EXPECT_EQ(run.sounds, std::vector<std::string>{"sb002"});
         }},
        {"cross_flash_shrinks_three_flares_with_its_sounds", flash_request(589, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 3u);
             for (std::size_t i = 0; i < 3; ++i) {
                 const CBillboard& flare = *laid[i];
                 EXPECT_FLOAT_EQ(flare.initial.size.x, 12.0f);
                 EXPECT_EQ(flare.sizeTween.ease, &efEffect::EaseQuickRoot4);
                 EXPECT_EQ(flare.sizeTween.a, D3DXVECTOR2(2.0f, 2.0f));
                 EXPECT_EQ(flare.initial.colour, 0x78C85032u);
                 EXPECT_DOUBLE_EQ(flare.lifetime, 1.2);
                 EXPECT_NEAR(flare.age, -0.1 * double(i), 1e-12);
                 expect_fade(flare, 0.01f, 1.0f);
                 EXPECT_FALSE(flare.depthTest);
             }
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef014 after 0 at 90", "ef044", "ef044 after 0.1 at 100",
                                                             "ef044 after 0.2 at 100", "ef109b"}));
         }},
        {"circle_flash_lays_its_pairs_apart", flash_spawn([] {
             efEffect::SpawnCircleFlash(flash_point, 0xF0C83232, 2.0f, 2, 1.4f, 0.3);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 10u);
             expect_shine(laid, 0, 0xC86432, 1.5f * 2.0f * 1.4f, 0x00C83232, 0.2, 0.3);
             expect_shine(laid, 3, 0xC86432, 2.0f * 2.0f * 1.4f, 0x00C83232, 0.2, 0.3);
             for (std::size_t pair = 0; pair < 2; ++pair) {
                 const CBillboard& small = *laid[6 + 2 * pair];
                 const CBillboard& large = *laid[7 + 2 * pair];
                 expect_grows_to(small, 3.0f, &EaseSqrt);
                 expect_grows_to(large, 5.6f, &EaseSqrt);
                 for (const CBillboard* circle : {&small, &large}) {
                     EXPECT_EQ(circle->initial.colour, 0x78C83232u);
                     EXPECT_DOUBLE_EQ(circle->lifetime, 0.3);
                     EXPECT_NEAR(circle->age, -0.3 - 0.05 * double(pair), 1e-12);
                     EXPECT_FALSE(circle->depthTest);
                 }
             }
         }},
        {"circle_flash_of_no_count_only_shines", flash_request(11, 1.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             efEffect::SpawnCircleFlash(flash_point, 0xF0C83232, 1.0f, 0, 1.0f, 0.0);
             efEffect::SpawnCircleFlash(flash_point, 0xF0C83232, 1.0f, -3, 1.0f, 0.0);
             // Id 11: sixteen balls, the circle flash's six glows and one pair; then twice six glows.
             EXPECT_EQ(laid_in(5).size(), 16u + 6u + 2u + 12u);
         }},
        {"circle_flash_pair_is_two_rings_apart", flash_spawn([] {
             efEffect::SpawnCircleFlashPair(flash_point, 0xC8C85032, 2.0f, 0.3);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 2u);
             for (std::size_t i = 0; i < 2; ++i) {
                 expect_grows_to(*laid[i], 3.0f, &EaseSqrt);
                 EXPECT_EQ(laid[i]->initial.colour, 0x64C85032u);
                 EXPECT_DOUBLE_EQ(laid[i]->lifetime, 0.4);
                 EXPECT_NEAR(laid[i]->age, -0.3 - 0.05 * double(i), 1e-12);
             }
         }},
        {"blood_splash_takes_every_fourth_splat_from_the_second_row", flash_request(173, 2.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto splats = laid_in(2);
             ASSERT_EQ(splats.size(), 12u);
             expect_thrown_blood(splats, 2.0f, false);
         }},
        {"blood_spray_alternates_rows_and_adds_a_large_splat", flash_request(174, 2.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto splats = laid_in(2);
             ASSERT_EQ(splats.size(), 13u);
             expect_thrown_blood(splats, 2.0f, true);
             const CBillboard& large = *splats[12];
             expect_blood(large, 0, 0.0);
             EXPECT_FLOAT_EQ(large.initial.size.x, 1.8f);
             EXPECT_EQ(large.initial.pivot, D3DXVECTOR2(0, 0));
             EXPECT_FLOAT_EQ(large.initial.rotation, 0.0f);
             EXPECT_TRUE(TweenKeeps(large.pivotTween));
         }},
    };
}

class FlashSpawnerCases : public CatalogueCaseTest {};
TEST_P(FlashSpawnerCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FlashSpawnerCases, testing::ValuesIn(flash_cases()), case_name);

TEST(HitColours, VariantsOutsideTheTableTakeTheCommonRow)
{
    struct row_t {
        std::int32_t variant;
        std::uint32_t main, shine, shine_end;
    };
    const row_t rows[] = {
        {1, 0xC8C85032, 0xC85032, 0xC83232}, {2, 0xC86464C8, 0x6464C8, 0x3232C8}, {3, 0xC832C832, 0x32C832, 0x145014},
        {4, 0xC8969632, 0x969632, 0x969632}, {5, 0xC8643296, 0xC86496, 0x28143C}, {6, 0xC8C86432, 0xC86432, 0xC86432},
        {0, 0xC8C86432, 0xC86432, 0xC85032}, {7, 0xC8C86432, 0xC86432, 0xC85032}, {-1, 0xC8C86432, 0xC86432, 0xC85032},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.variant);
        EXPECT_EQ(efEffect::HitColorMain(row.variant), row.main);
        EXPECT_EQ(efEffect::HitColorShine(row.variant), row.shine);
        EXPECT_EQ(efEffect::HitColorShineEnd(row.variant), row.shine_end);
    }
}

TEST(HitCurves, QuickRootIsFullAtThreeTenths)
{
    EXPECT_FLOAT_EQ(efEffect::EaseQuickRoot4(0.0), 0.0f);
    EXPECT_FLOAT_EQ(efEffect::EaseQuickRoot4(0.15), 0.84089642f);
    EXPECT_FLOAT_EQ(efEffect::EaseQuickRoot4(0.3), 1.0f);
    EXPECT_FLOAT_EQ(efEffect::EaseQuickRoot4(0.9), 1.0f);
}

} // namespace
} // namespace orvane::test
