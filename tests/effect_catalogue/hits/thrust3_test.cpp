// The second thrust hit (its flare once, funnels and beams, red and blue, a failing mesh, a late
// start), its spawners and ids, the spark burst in its colours, and the ice needles of 190 (the
// count on both sides of each scale step, the end and the closing sounds, a long frame).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/ice_needle2.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/hits/thrust3_spawners.h"
#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 pierce_point(1, 2, 3);

// The generator as a spawner found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t pierce_draws_from;

SEffectRequest pierce_request(std::int32_t id, float scale, float angle)
{
    SEffectRequest request = plain_request(id);
    request.position = pierce_point;
    request.scale = scale;
    request.direction = D3DXVECTOR3(angle, 0, 0);
    return request;
}

D3DXVECTOR3 pierce_heading(float angle)
{
    return {std::sin(angle), 0, std::cos(angle)};
}

catalogue_start_t thrust3(bool blue, float scale, double startTime = 0, int buffersBeforeRefusal = -1)
{
    return [=] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = buffersBeforeRefusal;
        CEffect* thrust = new efEffect::CHitThrust3(pierce_point, D3DXVECTOR3(1, 0, 0), blue, scale);
        thrust->time = startTime;
        return thrust;
    };
}

std::vector<const CEffectModel*> pierce_models(double lifetime)
{
    std::vector<const CEffectModel*> models;
    for (const CEffectModel* model : registered_models())
        if (model->lifetime == lifetime)
            models.push_back(model);
    return models;
}

constexpr double pierce_cone_life = 0.3, pierce_funnel_life = 0.225, pierce_beam_life = 0.2, pierce_spike_life = 0.5;

// The spark burst's streaks: the spark picture's first quarter.
std::vector<const CBillboard*> pierce_sparks(std::uint32_t rgb)
{
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.uv == D3DXVECTOR4(0, 0, 0.25f, 1) && (p->initial.colour & 0xFFFFFFu) == rgb)
            sparks.push_back(p);
    return sparks;
}

// Seen `passed` seconds after they were laid.
void expect_spark_streaks(const std::vector<const CBillboard*>& sparks, float scale, double passed)
{
    ASSERT_EQ(sparks.size(), 24u);
    for (const CBillboard* spark : sparks) {
        const float length = spark->sizeTween.a.y;
        EXPECT_GE(length, 0.35f * scale * 2.4f * 0.9999f);
        EXPECT_LT(length, 0.35f * scale * 3.9f * 1.0001f);
        EXPECT_GE(spark->initial.colour >> 24, 160u);
        EXPECT_LT(spark->initial.colour >> 24, 240u);
        EXPECT_LE(spark->age, passed);
        EXPECT_GT(spark->age, passed - 0.2);
    }
}

// The eased circles laid at the point (they start at no size), by their size.
std::vector<const CPrimitive*> pierce_circles(float size)
{
    std::vector<const CPrimitive*> circles;
    for (const CBillboard* p : laid_in(5))
        if (const auto* circle = dynamic_cast<const CPrimitive*>(p); circle && circle->sizeTween.a.x == size &&
                                                                      circle->initial.size == D3DXVECTOR2(0, 0))
            circles.push_back(circle);
    return circles;
}

const std::vector<std::string> pierce_651_sounds{"ef704", "ef933", "ef061", "ef806"};

class Thrust3Cases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> thrust3_cases()
{
    return {
        {"the_flare_opens_once_even_when_the_first_update_is_past_its_moment", thrust3(false, 2, 0.01),
         steady_frames(4, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty()) << "the thrust itself is silent";
             EXPECT_EQ(run.frames[0].models, 2);
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             for (const CEffectModel* cone : cones) {
                 expect_near_point(cone->start.position, pierce_point - D3DXVECTOR3(2.25f, 0, 0));
                 EXPECT_EQ(cone->start.topColour, 0x64FF6446u);
                 EXPECT_EQ(cone->scaleTween.a, D3DXVECTOR3(4, 3, 4));
             }
         }},
        {"it_ends_at_0_35_s", thrust3(true, 2), steady_frames(30, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // t = k / 64: the end at 0.359 (k = 23), listed until k = 22.
             EXPECT_EQ(run.last_listed_frame(), 22);
         }},
        {"a_frame_lays_the_funnels_of_its_ticks_at_one_place", thrust3(false, 2), steady_frames(2, 0.1),
         [](const catalogue_run_t&) {
             // trunc(0.1 / 0.045) = 2 funnels, both 3 x 2 x 0.1 / 0.35 along the direction.
             const auto funnels = pierce_models(pierce_funnel_life);
             ASSERT_EQ(funnels.size(), 2u);
             const float g = float(0.1 / 0.35);
             for (const CEffectModel* funnel : funnels) {
                 expect_near_point(funnel->start.position, pierce_point + D3DXVECTOR3(6 * g, 0, 0));
                 const float width = std::sqrt(1 - g) * 4;
                 EXPECT_EQ(funnel->scaleTween.a, D3DXVECTOR3(width, 2, width));
                 EXPECT_EQ(funnel->start.topColour, 0x96C86432u);
                 EXPECT_EQ(funnel->start.bottomColour, 0x64C86432u);
             }
             EXPECT_EQ(pierce_models(pierce_beam_life).size(), 2u);
         }},
        {"the_beams_of_a_blue_thrust_and_their_circles", thrust3(true, 2), steady_frames(2, 0.036),
         [](const catalogue_run_t&) {
             const auto beams = pierce_models(pierce_beam_life);
             ASSERT_EQ(beams.size(), 1u);
             EXPECT_EQ(beams[0]->start.topColour, 0x3287CDEBu);
             EXPECT_EQ(beams[0]->start.bottomColour, 0x6487CDEBu);
             EXPECT_EQ(beams[0]->scaleTween.a, D3DXVECTOR3(0, 12, 0));
             EXPECT_EQ(beams[0]->axis, D3DXVECTOR3(1, 0, 0));
             const auto circles = pierce_circles(2.6f);
             ASSERT_EQ(circles.size(), 1u);
             EXPECT_EQ(circles[0]->initial.colour, 0x646464C8u);
         }},
        {"a_long_frame_makes_every_beam_tick_past_four", thrust3(false, 2), steady_frames(2, 0.2),
         [](const catalogue_run_t&) {
             // trunc(0.2 / 0.035) = 5 ticks, all made: the count is looked at once a frame.
             EXPECT_EQ(pierce_models(pierce_beam_life).size(), 5u);
             EXPECT_EQ(pierce_models(pierce_funnel_life).size(), 4u);
         }},
        {"a_funnel_whose_mesh_fails_ends_the_thrust_at_once", thrust3(false, 2, 0, 2), steady_frames(3, 0.03),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(pierce_models(pierce_cone_life).size(), 2u);
             EXPECT_TRUE(pierce_models(pierce_funnel_life).empty());
             EXPECT_TRUE(pierce_models(pierce_beam_life).empty()) << "nothing after the failing funnel";
             EXPECT_EQ(run.last_listed_frame(), 1) << "it ends at t = 0.06, the first funnel tick";
         }},
        {"a_cone_whose_mesh_fails_ends_the_thrust_in_that_update", thrust3(false, 2, 0, 1), steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 1);
             EXPECT_EQ(run.last_listed_frame(), 0);
         }},
        {"id_189_is_a_red_thrust_of_half_the_scale_along_its_heading_with_two_sounds",
         by_request(pierce_request(189, 4, 0.5f)), steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef704", "ef044"}));
             const auto thrusts = registered_of<efEffect::CHitThrust3>();
             ASSERT_EQ(thrusts.size(), 1u);
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             expect_near_point(cones[0]->axis, pierce_heading(0.5f));
             EXPECT_EQ(cones[0]->scaleTween.a, D3DXVECTOR3(4, 3, 4)) << "2 x half of 4";
         }},
        {"ids_231_259_and_90_thrust_as_189", by_request(pierce_request(90, 4, 0.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef704", "ef044"}));
             EXPECT_EQ(registered_of<efEffect::CHitThrust3>().size(), 1u);
         }},
        {"a_late_thrust_starts_with_its_sounds_after_the_delay", by_spawn([] {
             efEffect::SpawnHitThrust3_90(pierce_point, 4, 0.1, D3DXVECTOR3(0, 0, 1));
         }),
         steady_frames(7, 0.02),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds,
                       (std::vector<std::string>{"ef704 after 0.1 at 100", "ef044 after 0.1 at 100"}));
             for (int k = 0; k < 5; ++k)
                 EXPECT_EQ(run.frames[std::size_t(k)].models, 0) << k;
             EXPECT_EQ(pierce_models(pierce_cone_life).size(), 2u) << "its flare once it has started";
         }},
        {"id_249_makes_ten_thrusts_a_tenth_apart", by_request(pierce_request(249, 2, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(run.sounds.size(), 20u);
             EXPECT_EQ(run.sounds[0], "ef704");
             EXPECT_EQ(run.sounds[19], "ef044 after 0.9 at 100");
             const auto thrusts = registered_of<efEffect::CHitThrust3>();
             ASSERT_EQ(thrusts.size(), 10u);
             EXPECT_NEAR(thrusts[9]->time, -0.9, 1e-12);
         }},
        {"id_651_lays_circles_sparks_and_a_blue_thrust_along_its_direction", [] {
             SEffectRequest request = pierce_request(651, 2, 0);
             request.direction = D3DXVECTOR3(0.6f, 0, 0.8f);
             return by_request(request)();
         },
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, pierce_651_sounds);
             expect_spark_streaks(pierce_sparks(0xFFFFFF), 2, 0.01);
             const auto rings = pierce_circles(4);
             ASSERT_EQ(rings.size(), 2u);
             EXPECT_EQ(rings[0]->initial.colour, 0x646464C8u);
             EXPECT_NEAR(rings[0]->age - rings[1]->age, 0.08, 1e-9) << "the second 0.08 s late";
             const auto flash = pierce_circles(8);
             ASSERT_EQ(flash.size(), 1u);
             EXPECT_EQ(flash[0]->axis, D3DXVECTOR3(0.6f, 0, 0.8f));
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             EXPECT_EQ(cones[0]->start.topColour, 0x6487CDEBu) << "blue";
             EXPECT_EQ(cones[0]->scaleTween.a, D3DXVECTOR3(2, 3, 2));
         }},
        {"ids_191_232_and_260_lay_651_along_their_heading", by_request(pierce_request(232, 2, 0.5f)),
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, pierce_651_sounds);
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             expect_near_point(cones[0]->axis, pierce_heading(0.5f));
         }},
        {"ids_233_and_261_open_with_the_lightning_fan_then_lay_651", by_request(pierce_request(261, 2, 0.5f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             std::vector<std::string> sounds{"ef153", "ef931"};
             sounds.insert(sounds.end(), pierce_651_sounds.begin(), pierce_651_sounds.end());
             EXPECT_EQ(run.sounds, sounds);
             EXPECT_EQ(registered_of<efEffect::CLightningVolt>().size(), 1u) << "the fan's sweep registered";
             EXPECT_EQ(registered_of<efEffect::CHitThrust3>().size(), 1u);
         }},
        {"id_385_sprays_white_and_red_sparks_and_a_red_thrust", by_request(pierce_request(385, 2, 0)),
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef704", "ef933", "ef061", "sb006"}));
             expect_spark_streaks(pierce_sparks(0xFFFFFF), 4, 0.01);
             expect_spark_streaks(pierce_sparks(0xC83232), 2, 0.01);
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             EXPECT_EQ(cones[0]->start.topColour, 0x64FF6446u);
         }},
        {"id_650_is_a_blue_thrust_along_the_whole_direction", [] {
             SEffectRequest request = pierce_request(650, 2, 0);
             request.direction = D3DXVECTOR3(0, 1, 0);
             return by_request(request)();
         },
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef704", "ef044"}));
             const auto cones = pierce_models(pierce_cone_life);
             ASSERT_EQ(cones.size(), 2u);
             EXPECT_EQ(cones[0]->axis, D3DXVECTOR3(0, 1, 0));
             EXPECT_EQ(cones[0]->start.topColour, 0x6487CDEBu);
         }},
        {"a_spark_burst_draws_alpha_lifetime_length_width_turn_travel_and_delay_in_order", by_spawn([] {
             pierce_draws_from = effect_random();
             efEffect::SpawnSparkBurst(pierce_point, 0x12C83232, 2);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             const auto sparks = pierce_sparks(0xC83232);
             ASSERT_EQ(sparks.size(), 24u);
             effect_random() = pierce_draws_from;
             const std::uint32_t alpha = 160u + effect_word() % 80u;
             const float lifetime = 0.4f + 0.1f * effect_unit();
             const float length = 0.35f * 2 * (2.4f + 1.5f * effect_unit());
             const float width = length * (0.002f + 0.018f * effect_unit());
             const float turn = effect_unit() * effect_turn;
             const float travel = 2.7f + 0.5f * effect_unit();
             const float delay = 0.2f * effect_unit();
             const CBillboard& first = *sparks[0];
             EXPECT_EQ(first.initial.colour, alpha << 24 | 0xC83232u) << "the colour's own alpha is not kept";
             EXPECT_FLOAT_EQ(float(first.lifetime), lifetime);
             EXPECT_FLOAT_EQ(first.sizeTween.a.y, length);
             EXPECT_FLOAT_EQ(first.sizeTween.a.x, width);
             EXPECT_FLOAT_EQ(first.initial.rotation, turn);
             EXPECT_FLOAT_EQ(first.pivotTween.a.y, travel);
             EXPECT_FLOAT_EQ(float(first.age), -delay);
         }},
        {"a_spark_burst_of_colour_0_is_white_and_of_scale_0_has_no_length", by_spawn([] {
             efEffect::SpawnSparkBurst(pierce_point, 0, 0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto sparks = pierce_sparks(0xFFFFFF);
             ASSERT_EQ(sparks.size(), 24u);
             for (const CBillboard* spark : sparks)
                 EXPECT_EQ(spark->sizeTween.a, D3DXVECTOR2(0, 0));
         }},
        {"a_long_frame_ages_each_needle_spike_to_its_own_due_time", by_request(pierce_request(190, 15, 0)),
         steady_frames(2, 0.12),
         [](const catalogue_run_t& run) {
             // trunc(0.12 / 0.05) = 2 needles of the three.
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef051", "ef051"}));
             const auto spikes = pierce_models(pierce_spike_life);
             ASSERT_EQ(spikes.size(), 4u);
             EXPECT_DOUBLE_EQ(spikes[0]->time, 0.12);
             EXPECT_DOUBLE_EQ(spikes[1]->time, 0.12);
             EXPECT_NEAR(spikes[2]->time, 0.07, 1e-12);
             const float scale = 3 + 0.5f * 3;
             for (const CEffectModel* spike : spikes) {
                 EXPECT_EQ(spike->scaleTween.a, D3DXVECTOR3(scale, 3 * scale, scale));
                 EXPECT_EQ(spike->onEndData, 9) << "trunc(2 x 4.5) shards";
                 EXPECT_EQ(spike->axis, D3DXVECTOR3(0, 1, 0));
             }
             expect_near_point(spikes[2]->start.position, pierce_point + D3DXVECTOR3(0, 0.3f, 1.5f * scale));
             const auto needles = registered_of<efEffect::CIceNeedle2>();
             ASSERT_EQ(needles.size(), 1u);
             EXPECT_EQ(needles[0]->group, 5);
         }},
        {"a_needle_of_scale_0_makes_spikes_of_no_size", [] {
             return static_cast<CEffect*>(new efEffect::CIceNeedle2(pierce_point, D3DXVECTOR3(0, 0, 1), 1, 0));
         },
         steady_frames(2, 0.06),
         [](const catalogue_run_t&) {
             const auto spikes = pierce_models(pierce_spike_life);
             ASSERT_EQ(spikes.size(), 2u);
             EXPECT_EQ(spikes[0]->scaleTween.a, D3DXVECTOR3(0, 0, 0));
             EXPECT_EQ(spikes[0]->onEndData, 0) << "shards only";
         }},
        {"no_needle_makes_nothing_and_ends_before_the_closing_sounds", [] {
             return static_cast<CEffect*>(new efEffect::CIceNeedle2(pierce_point, D3DXVECTOR3(0, 0, 1), 0, 3));
         },
         steady_frames(40, 1.0 / 64),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_EQ(run.last().models, 0);
             EXPECT_EQ(run.last_listed_frame(), 28) << "0.45 s: 0.5 s less one interval";
         }},
    };
}

TEST_P(Thrust3Cases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, Thrust3Cases, testing::ValuesIn(thrust3_cases()), case_name);

// Id 190 at a scale: its handler makes max(1, trunc(scale / 5)) needles; the row ends at
// 0.5 + 0.05 (count - 1) s and plays its closing pair in every update from 0.5 s to the end.
struct pierce_needle_row_t {
    float scale;
    int count;
};

class IceNeedle2Rows : public CatalogueKitTest, public testing::WithParamInterface<pierce_needle_row_t> {};

TEST_P(IceNeedle2Rows, CountEndAndClosingSoundsFollowTheScale)
{
    const pierce_needle_row_t row = GetParam();
    constexpr double dt = 1.0 / 64;
    const double end = 0.5 + 0.05 * (double(row.count) - 1);
    int closing = 0, endFrame = 0;
    double t = 0;
    for (int frame = 1; endFrame == 0; ++frame) {
        t += dt;
        if (t >= 0.5)
            ++closing;
        if (!(t < end))
            endFrame = frame;
    }
    catalogue_run_t needles = run(by_request(pierce_request(190, row.scale, 0)), zero_frames(1));
    int lastListed = 0;
    for (int frame = 1; frame <= endFrame + 2; ++frame) {
        run_more(needles, steady_frames(1, dt));
        if (!registered_of<efEffect::CIceNeedle2>().empty())
            lastListed = frame;
    }
    EXPECT_EQ(std::count(needles.sounds.begin(), needles.sounds.end(), "ef051"), row.count);
    EXPECT_EQ(std::count(needles.sounds.begin(), needles.sounds.end(), "ef095"), closing);
    EXPECT_EQ(std::count(needles.sounds.begin(), needles.sounds.end(), "ef376"), closing);
    EXPECT_EQ(lastListed, endFrame - 1);
    ASSERT_FALSE(needles.sounds.empty());
    EXPECT_EQ(needles.sounds.back(), "ef376");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, IceNeedle2Rows,
                         testing::Values(pierce_needle_row_t{0, 1}, pierce_needle_row_t{-3, 1}, pierce_needle_row_t{9.99f, 1},
                                         pierce_needle_row_t{10, 2}, pierce_needle_row_t{14.99f, 2}, pierce_needle_row_t{15, 3}));

} // namespace
} // namespace orvane::test
