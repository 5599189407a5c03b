// The wind bursts (441-443) with their two channel functions, the resonance's rainbow rings (583)
// and the golden spark hit (584).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/resonance.h"
#include "effect/catalogue/skills/wind_bursts.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 wind_point(1, 0, 1);

catalogue_start_t skill_request(std::int32_t id, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = wind_point;
    request.scale = scale;
    return by_request(request);
}

TEST(WindChannels, TheTwoStageSizeDoublesThenKeepsTheSecondTarget)
{
    D3DXVECTOR2 out;
    const D3DXVECTOR2 start(1, 1), doubled(2, 2), second(0.2f, 2.0f);
    efEffect::ApplyTwoStage2(out, start, 0.06, 0.6, &EaseLinear, doubled, second);
    EXPECT_NEAR(out.x, 1.5f, 1e-6f);
    efEffect::ApplyTwoStage2(out, start, 0.12, 0.6, &EaseLinear, doubled, second);
    EXPECT_NEAR(out.y, 2.0f, 1e-6f);
    efEffect::ApplyTwoStage2(out, start, 0.6, 0.6, &EaseLinear, doubled, D3DXVECTOR2(0.2f, 5.0f));
    EXPECT_NEAR(out.x, 5.0f, 1e-6f) << "the second stage ends at B.y";
    // No lifetime: no first stage and no division by 0.
    efEffect::ApplyTwoStage2(out, start, 0.0, 0.0, &EaseLinear, doubled, second);
    EXPECT_EQ(out, D3DXVECTOR2(2, 2));
}

TEST(WindChannels, TheHeldTurnReachesItsTargetAtTheFractionAndStays)
{
    float out = 0;
    efEffect::ApplyLerpHoldClamp1(out, 1.0f, 0.06, 0.6, &EaseLinear, 3.0f, 0.2f);
    EXPECT_NEAR(out, 2.0f, 1e-6f);
    efEffect::ApplyLerpHoldClamp1(out, 1.0f, 0.5, 0.6, &EaseLinear, 3.0f, 0.2f);
    EXPECT_FLOAT_EQ(out, 3.0f);
    efEffect::ApplyLerpHoldClamp1(out, 1.0f, 0.1, 0.0, &EaseLinear, 3.0f, 0.2f);
    EXPECT_FLOAT_EQ(out, 3.0f);
}

std::vector<double> wind_delays()
{
    std::vector<double> delays;
    for (const CBillboard* piece : laid_in(5))
        delays.push_back(-piece->age);
    return delays;
}

std::vector<catalogue_case_t> wind_cases()
{
    return {
        {"the_burst_throws_three_waves_0_05_apart_each_with_its_afterglow_and_haze", skill_request(441), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb021", "ef908", "ef909", "ef044"}));
             const auto pieces = laid_in(5);
             ASSERT_EQ(pieces.size(), 9u);
             const std::vector<double> delays = wind_delays();
             for (int wave = 0; wave < 3; ++wave) {
                 EXPECT_NEAR(delays[3 * wave], 0.05 * wave, 1e-12);
                 EXPECT_NEAR(delays[3 * wave + 1], 0.05 * wave + 0.12, 1e-12);
                 EXPECT_NEAR(delays[3 * wave + 2], 0.05 * wave + 0.12, 1e-12);
             }
             const CBillboard& swirl = *pieces[0];
             EXPECT_EQ(swirl.initial.colour, 0xC8C85032u);
             EXPECT_EQ(swirl.initial.size, D3DXVECTOR2(2, 2));
             EXPECT_EQ(swirl.sizeTween.a, D3DXVECTOR2(4, 4));
             EXPECT_EQ(swirl.sizeTween.b, D3DXVECTOR2(0.2f, 4.0f));
             EXPECT_FALSE(swirl.depthTest);
             // 0xC8 x 0.4, truncated; the haze 3.2 times the afterglow's start.
             EXPECT_EQ(pieces[1]->initial.colour, 0x50C85032u);
             EXPECT_EQ(pieces[1]->sizeTween.a, D3DXVECTOR2(6.4f, 6.4f));
             EXPECT_EQ(pieces[2]->initial.colour, 0x50FFFFFFu);
             EXPECT_NEAR(pieces[2]->sizeTween.a.x, 12.8f, 1e-5f);
             for (const CBillboard* piece : pieces)
                 EXPECT_FALSE(dynamic_cast<const CPrimitive*>(piece));
         }},
        {"the_spiral_lays_its_three_waves_flat_in_orange", skill_request(443), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb021", "ef908", "ef909", "ef044"}));
             const auto pieces = laid_in(5);
             ASSERT_EQ(pieces.size(), 9u);
             for (const CBillboard* piece : pieces) {
                 const auto* lying = dynamic_cast<const CPrimitive*>(piece);
                 ASSERT_TRUE(lying);
                 EXPECT_EQ(lying->axis, D3DXVECTOR3(0, 1, 0));
                 EXPECT_FALSE(lying->tiltToAxis);
             }
             EXPECT_EQ(pieces[1]->initial.colour, 0x50C85032u);
         }},
        {"no_wave_makes_nothing", by_spawn([] { efEffect::SpawnWindBurst(wind_point, 0xC8C85032, 2.0f, 0, 3.2f); }),
         zero_frames(1), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
        {"no_haze_factor_leaves_out_the_haze",
         by_spawn([] { efEffect::SpawnWindBurst(wind_point, 0xC8C85032, 2.0f, 4, 0.0f); }), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(laid_in(5).size(), 8u);
             for (const CBillboard* piece : laid_in(5))
                 EXPECT_NE(piece->initial.colour, 0x50FFFFFFu);
         }},
        {"the_orange_burst_throws_five_waves", skill_request(442), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb022", "ef908", "ef909", "ef933", "ef044", "ef703"}));
             int swirls = 0;
             for (const CBillboard* piece : laid_in(5))
                 swirls += piece->initial.colour == 0xC8C86432u ? 1 : 0;
             EXPECT_EQ(swirls, 5);
         }},
    };
}

class WindCases : public CatalogueCaseTest {};
TEST_P(WindCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, WindCases, testing::ValuesIn(wind_cases()), case_name);

// The resonance's rings: flat "circle_18" quads growing from 0.64 to 3.2 scales.
std::vector<const CBillboard*> resonance_rings()
{
    std::vector<const CBillboard*> rings;
    for (const CBillboard* particle : laid_in(5))
        if (particle->lifetime == 0.4 && particle->initial.size.x > 0.0f && particle->initial.colour >> 24 == 0xC8)
            rings.push_back(particle);
    return rings;
}

catalogue_start_t resonance(float scale = 1.0f)
{
    return [scale] { return static_cast<CEffect*>(new efEffect::CResonance(wind_point, scale, 0)); };
}

std::vector<catalogue_case_t> resonance_cases()
{
    return {
        {"a_frame_of_0_3_s_sends_three_rings_each_with_its_band", resonance(), long_frames(2, 0.3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(resonance_rings().size(), 3u);
             EXPECT_EQ(run.last().models, 3);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"a_long_frame_sends_all_seven_and_ends_there", resonance(2.0f), long_frames(2, 2.0),
         [](const catalogue_run_t& run) {
             const auto rings = resonance_rings();
             ASSERT_EQ(rings.size(), 7u);
             EXPECT_FALSE(run.last().started_listed);
             // Each ring aims at the next colour, the seventh at red, all at five eighths of it.
             EXPECT_EQ(rings[0]->initial.colour, 0xC8C83232u);
             EXPECT_EQ(rings[0]->colorTween.a, ColorToFloat4(0x7DC86432));
             EXPECT_EQ(rings[6]->initial.colour, 0xC8643296u);
             EXPECT_EQ(rings[6]->colorTween.a, ColorToFloat4(0x7DC83232));
             EXPECT_EQ(rings[6]->initial.size, D3DXVECTOR2(1.28f, 1.28f));
             const auto bands = registered_models();
             ASSERT_EQ(bands.size(), 7u);
             EXPECT_EQ(bands[0]->start.topColour, 0x7DC83232u);
             EXPECT_EQ(bands[0]->start.scale, D3DXVECTOR3(0.8f, 0.6f, 0.8f));
             EXPECT_EQ(bands[0]->scaleTween.a, D3DXVECTOR3(4.0f, 0.2f, 4.0f));
             EXPECT_FALSE(bands[0]->cull);
         }},
        {"steady_frames_never_send_more_than_seven", resonance(), steady_frames(90),
         [](const catalogue_run_t& run) {
             EXPECT_LE(run.frames[37].models, 7);
             EXPECT_FALSE(run.frames[38].started_listed) << "the seventh ring comes at 0.63 s";
         }},
        {"the_request_sends_two_white_ground_rings_and_its_six_sounds", skill_request(583), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef109", "ef805", "se910", "se911", "ef060", "ef073"}));
             EXPECT_EQ(registered_of<efEffect::CResonance>().size(), 1u);
         }},
        {"the_spark_hit_strikes_twice_0_15_s_apart", skill_request(584), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044 after 0.1 at 100", "ef048 after 0.1 at 100",
                                                             "ef044 after 0.25 at 100", "ef048 after 0.25 at 100"}));
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 4u);
             EXPECT_NEAR(-rings[0]->time, 0.1, 1e-12);
             EXPECT_NEAR(-rings[1]->time, 0.17, 1e-12);
             // The second hit's delay comes as a float.
             EXPECT_NEAR(-rings[2]->time, 0.25, 1e-7);
             EXPECT_NEAR(-rings[3]->time, 0.32, 1e-7);
         }},
    };
}

class ResonanceCases : public CatalogueCaseTest {};
TEST_P(ResonanceCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ResonanceCases, testing::ValuesIn(resonance_cases()), case_name);

} // namespace
} // namespace orvane::test
