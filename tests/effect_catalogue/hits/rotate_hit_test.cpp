// The rotating hit (its funnels, its wind rings by period, a delayed hit, a failing funnel mesh),
// the lances thrust along a direction and burst along a heading, the square of novas, and the
// repeated ground ring of the wave impact.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/lance_spawners.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/hits/wave_impact.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"
#include "recording_catalogue.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 hit_point(1, 2, 3);
constexpr float hit_pi = 3.14159265f;

// The generator as the hit found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t rotate_draws_from;

SEffectRequest rotate_request(std::int32_t id, float scale, float facing = 1)
{
    SEffectRequest request = plain_request(id);
    request.position = hit_point;
    request.scale = scale;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

catalogue_start_t rotate_hit(std::uint32_t colour, float size)
{
    return [=] {
        CEffect* hit = new efEffect::CRotateHit(hit_point, colour, 0.3, size);
        rotate_draws_from = effect_random();
        return hit;
    };
}

catalogue_start_t rotate_hit_refusing_after(int buffers)
{
    return [buffers] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = buffers;
        return rotate_hit(0xC86464C8, 2)();
    };
}

// The wind rings laid at the point of the hit (flat "wind_00" rings one unit above it).
std::vector<const CPrimitive*> rotate_wind_rings(const D3DXVECTOR3& at = hit_point)
{
    std::vector<const CPrimitive*> rings;
    for (const CBillboard* p : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(p);
            ring && ring->initial.position == at + D3DXVECTOR3(0, 1, 0) && ring->initial.size == D3DXVECTOR2(1, 1))
            rings.push_back(ring);
    return rings;
}

std::vector<const CEffectModel*> rotate_models_living(double lifetime)
{
    std::vector<const CEffectModel*> models;
    for (const CEffectModel* model : registered_models())
        if (model->lifetime == lifetime)
            models.push_back(model);
    return models;
}

void expect_rotate_near(const D3DXVECTOR3& got, const D3DXVECTOR3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

// The two funnels of a hit of that colour and size: widening flat, turning in opposite directions.
void expect_rotate_funnels(std::uint32_t colour, float size, const D3DXVECTOR3& at = hit_point)
{
    const auto funnels = rotate_models_living(0.6);
    ASSERT_EQ(funnels.size(), 2u);
    for (const CEffectModel* funnel : funnels) {
        EXPECT_EQ(funnel->start.position, at);
        EXPECT_EQ(funnel->start.scale, D3DXVECTOR3(0, 0.15f * size, 0));
        EXPECT_EQ(funnel->scaleTween.a, D3DXVECTOR3(1.4f * size, 0.15f * size, 1.4f * size));
        EXPECT_EQ(funnel->start.topColour, (colour & 0xFFFFFFu) | 0xFF000000u) << "ring alpha 255";
        EXPECT_EQ(funnel->start.bottomColour, (colour & 0xFFFFFFu) | 0x32000000u) << "ring alpha 50";
        EXPECT_EQ(funnel->start.uvRect, D3DXVECTOR4(0, 0.01f, 6, 1));
        EXPECT_FALSE(funnel->aimAxis);
        EXPECT_EQ(funnel->alphaTween.b, 0.35f);
    }
    EXPECT_FLOAT_EQ(funnels[0]->spinTween.a, 0.3f * hit_pi);
    EXPECT_FLOAT_EQ(funnels[1]->spinTween.a, -0.3f * hit_pi);
}

// The lances of a thrust or burst: along the direction, from the start reach and scale to the end
// ones, each starting at its own time.
struct rotate_lances_t {
    double lifetime;
    D3DXVECTOR3 along;
    float startReach;
    D3DXVECTOR3 startScale;
    float endReach;
    D3DXVECTOR3 endScale;
    std::vector<double> startTimes;
};

void expect_rotate_lances(const rotate_lances_t& want)
{
    const auto lances = rotate_models_living(want.lifetime);
    ASSERT_EQ(lances.size(), want.startTimes.size());
    for (std::size_t i = 0; i < lances.size(); ++i) {
        const CEffectModel& lance = *lances[i];
        SCOPED_TRACE(i);
        expect_rotate_near(lance.start.position, hit_point + want.along * want.startReach);
        EXPECT_EQ(lance.start.scale, want.startScale);
        expect_rotate_near(lance.positionTween.a, hit_point + want.along * want.endReach);
        EXPECT_EQ(lance.scaleTween.a, want.endScale);
        expect_rotate_near(lance.axis, want.along);
        EXPECT_TRUE(lance.aimAxis);
        EXPECT_EQ(lance.start.topColour, 0x00FF6446u) << "the wide ring transparent";
        EXPECT_EQ(lance.start.bottomColour, 0x96FF6446u);
        EXPECT_EQ(lance.start.uvRect, D3DXVECTOR4(0, 0, 3, 1));
        EXPECT_NEAR(lance.time, want.startTimes[i], 1e-8) << "a delay passed as a float";
    }
}

// The catalogue with the novas of the other half of the catalogue recorded.
class rotate_novas_t : public effect::game_catalogue_t {
public:
    CEffect* SpawnBallNova(const D3DXVECTOR3& position, float size, float spread, double lifetime, double start_age,
                           bool depth_test) override
    {
        std::string call = "SpawnBallNova(" + describe_argument(position);
        for (const std::string& argument : {describe_argument(size), describe_argument(spread),
                                            describe_argument(lifetime), describe_argument(start_age),
                                            describe_argument(depth_test)})
            call += ", " + argument;
        calls.push_back(call + ")");
        return nullptr;
    }

    std::vector<std::string> calls;
};

rotate_novas_t rotate_novas;

catalogue_start_t rotate_with_novas(std::int32_t id)
{
    return [id] {
        rotate_novas.calls.clear();
        effect::install_catalogue(&rotate_novas);
        return by_request(rotate_request(id, 1))();
    };
}

// The square's novas round the point (1, 2, 3), twice.
std::vector<std::string> rotate_square_novas()
{
    constexpr int square[8][2] = {{5, 0}, {5, -5}, {0, -5}, {-5, -5}, {-5, 0}, {-5, 5}, {0, 5}, {5, 5}};
    std::vector<std::string> calls;
    char text[96];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(text, sizeof text, "SpawnBallNova((%d, 2, %d), 3, 6, 0.3, %g, false)", 1 + square[i % 8][0],
                      3 + square[i % 8][1], -0.02 * i);
        calls.push_back(text);
    }
    return calls;
}

catalogue_start_t rotate_wave_impact(double period, std::int32_t limit, std::int32_t count)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CWaveImpact(0.4, period, hit_point, 2, 0x4B6464C8, 0x5AC86432, limit, count));
    };
}

const std::vector<std::string> rotate_red_sounds{"ef073", "ef810"};

class RotateHitCases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> rotate_hit_cases()
{
    const D3DXVECTOR3 heading_half(std::sin(0.5f), 0, std::cos(0.5f));
    return {
        {"makes_its_funnels_at_once_and_no_ring_in_its_first_update", rotate_hit(0xC86464C8, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(run.last().group_live[16], 1);
             EXPECT_EQ(run.last().models, 2);
             EXPECT_TRUE(rotate_wind_rings().empty());
             expect_rotate_funnels(0xC86464C8, 2);
         }},
        {"a_ring_each_period_all_of_a_long_frame_and_those_of_its_last_update", rotate_hit(0xC86464C8, 2),
         steady_frames(8, 0.0444),
         [](const catalogue_run_t& run) {
             // t = 0.0444 k: trunc(t / 0.025) = 0, 1, 3, 5, 7, 8, 10, 12; it ends at 0.3108.
             const int made[] = {0, 1, 3, 5, 7, 8, 10, 12};
             for (int k = 0; k < 8; ++k)
                 EXPECT_EQ(run.frames[std::size_t(k)].particles[5], made[k]) << k;
             EXPECT_EQ(run.last_listed_frame(), 6);
             EXPECT_EQ(rotate_wind_rings().size(), 12u);
         }},
        {"each_ring_draws_its_flicker_lifetime_size_and_turn_in_order", rotate_hit(0xC86464C8, 2),
         steady_frames(2, 0.03),
         [](const catalogue_run_t&) {
             const auto rings = rotate_wind_rings();
             ASSERT_EQ(rings.size(), 1u);
             effect_random() = rotate_draws_from;
             const std::uint32_t flicker = effect_word() % 50u;
             const double lifetime = 0.35 + 0.15 * effect_unit_double();
             const float end = (0.9f * effect_unit() + 0.8f) * 2;
             const float turn = effect_unit() * effect_turn;
             const CPrimitive& ring = *rings[0];
             EXPECT_EQ(ring.initial.colour, (100u + flicker) << 24 | 0xFFFFFFu);
             EXPECT_DOUBLE_EQ(ring.lifetime, lifetime);
             EXPECT_EQ(ring.sizeTween.a, D3DXVECTOR2(end, end));
             EXPECT_FLOAT_EQ(ring.initial.rotation, turn);
             EXPECT_TRUE(ring.tiltToAxis) << "laid flat";
             EXPECT_EQ(ring.axis, D3DXVECTOR3(0, 1, 0));
             EXPECT_EQ(ring.alphaTween.a, 0.3f);
             EXPECT_EQ(ring.alphaTween.b, 0.7f);
             EXPECT_TRUE(ring.depthTest);
         }},
        {"size_0_still_makes_rings_that_shrink_to_nothing", rotate_hit(0xC86464C8, 0), steady_frames(3, 0.03),
         [](const catalogue_run_t&) {
             const auto rings = rotate_wind_rings();
             ASSERT_EQ(rings.size(), 2u) << "t = 0.06";
             for (const CPrimitive* ring : rings)
                 EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(0, 0));
         }},
        {"a_second_funnel_whose_mesh_fails_is_deleted_and_the_rings_still_come", rotate_hit_refusing_after(1),
         steady_frames(2, 0.03),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].models, 1) << "the second funnel is gone at once";
             const auto funnels = rotate_models_living(0.6);
             ASSERT_EQ(funnels.size(), 1u);
             EXPECT_FLOAT_EQ(funnels[0]->spinTween.a, 0.3f * hit_pi);
             EXPECT_EQ(rotate_wind_rings().size(), 1u);
         }},
        {"a_first_funnel_whose_mesh_fails_is_deleted_and_the_second_made", rotate_hit_refusing_after(0),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const auto funnels = rotate_models_living(0.6);
             ASSERT_EQ(funnels.size(), 1u);
             EXPECT_FLOAT_EQ(funnels[0]->spinTween.a, -0.3f * hit_pi);
         }},
        {"id_84_is_a_blue_hit_of_its_scale", by_request(rotate_request(84, 3)), zero_frames(1),
         [](const catalogue_run_t&) { expect_rotate_funnels(0xC86464C8, 3); }},
        {"id_544_is_a_blue_hit_of_size_15", by_request(rotate_request(544, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061", "ef073", "ef810"}));
             expect_rotate_funnels(0xC86464C8, 15);
         }},
        // The hit's delay counts from the frame it was made in: -0.14, -0.08, -0.02, then its first
        // update at 0 and 0.06, two periods.
        {"id_457_shows_the_funnels_at_once_and_no_ring_before_a_fifth", by_request(rotate_request(457, 2)),
         steady_frames(4, 0.06),
         [](const catalogue_run_t&) {
             expect_rotate_funnels(0xC8C85032, 2.4f);
             EXPECT_TRUE(rotate_wind_rings().empty());
         }},
        {"id_457_makes_its_first_ring_once_its_clock_passes_a_period", by_request(rotate_request(457, 2)),
         steady_frames(5, 0.06), [](const catalogue_run_t&) { EXPECT_EQ(rotate_wind_rings().size(), 2u); }},
        {"id_708_shows_its_funnels_at_once_and_waits_as_long", by_request(rotate_request(708, 2)),
         steady_frames(4, 0.06),
         [](const catalogue_run_t&) {
             expect_rotate_funnels(0xF0C83232, 2.4f);
             EXPECT_TRUE(rotate_wind_rings().empty());
         }},
        {"id_708_makes_its_first_ring_as_late", by_request(rotate_request(708, 2)), steady_frames(5, 0.06),
         [](const catalogue_run_t&) { EXPECT_EQ(rotate_wind_rings().size(), 2u); }},
        {"a_wind_ring_with_an_axis_faces_along_it_and_one_without_is_not_aligned", by_spawn([] {
             const D3DXVECTOR3 side(1, 0, 0);
             efEffect::SpawnWindRing(hit_point, &side, 0.5f, 0x80FFFFFF, 2, 3, 0.4);
             efEffect::SpawnWindRing(hit_point, nullptr, 0.5f, 0x80FFFFFF, 2, 3, 0.4);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 2u);
             const auto* along = dynamic_cast<const CPrimitive*>(laid[0]);
             const auto* loose = dynamic_cast<const CPrimitive*>(laid[1]);
             ASSERT_TRUE(along && loose);
             EXPECT_TRUE(along->tiltToAxis);
             EXPECT_EQ(along->axis, D3DXVECTOR3(1, 0, 0));
             EXPECT_FALSE(loose->tiltToAxis);
             EXPECT_EQ(loose->axis, D3DXVECTOR3(0, 1, 0));
             EXPECT_EQ(loose->initial.size, D3DXVECTOR2(2, 2));
             EXPECT_EQ(loose->sizeTween.a, D3DXVECTOR2(3, 3));
             EXPECT_DOUBLE_EQ(loose->lifetime, 0.4);
         }},
        {"id_547_is_the_red_hit_of_size_9", by_request(rotate_request(547, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, rotate_red_sounds);
             expect_rotate_funnels(0xC8C83232, 9);
         }},
        {"a_thrust_with_a_delay_starts_both_lances_and_its_sound_that_late",
         by_spawn([] { efEffect::SpawnLanceThrust(hit_point, D3DXVECTOR3(0, 0, 2), 0.05); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef044 after 0.05 at 100"});
             expect_rotate_lances({0.25, {0, 0, 1}, 7.5f, {4.5f, -7.5f, 4.5f}, 30, {0, -30, 0}, {-0.05, -0.15}});
         }},
        {"the_first_lance_shows_at_its_delay_and_the_second_a_tenth_later",
         by_spawn([] { efEffect::SpawnLanceThrust(hit_point, D3DXVECTOR3(0, 0, 2), 0.05); }), steady_frames(5, 0.04),
         [](const catalogue_run_t&) {
             const auto lances = rotate_models_living(0.25);
             ASSERT_EQ(lances.size(), 2u);
             // Each delay counts from the frame the lance was made in; its clock starts at 0 in the
             // first frame past it: -0.01, 0, 0.04, 0.08, 0.12 and -0.11, -0.07, -0.03, 0, 0.04.
             EXPECT_NEAR(lances[0]->time, 0.12, 1e-9);
             EXPECT_NEAR(lances[1]->time, 0.04, 1e-9);
         }},
        {"id_549_thrusts_along_the_heading_of_its_facing_then_the_red_hit", by_request(rotate_request(549, 1, 0.5f)),
         zero_frames(1),
         [heading_half](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044 after 0.05 at 100", "ef073", "ef810"}));
             expect_rotate_lances({0.25, heading_half, 7.5f, {4.5f, -7.5f, 4.5f}, 30, {0, -30, 0}, {-0.05, -0.15}});
             expect_rotate_funnels(0xC8C83232, 9);
         }},
        {"id_552_bursts_four_lances_along_its_heading_then_a_red_hit_of_size_12",
         by_request(rotate_request(552, 1, 0.5f)), zero_frames(1),
         [heading_half](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef810", "ef703", "ef044"}));
             expect_rotate_lances({0.3, heading_half, 6, {0, -24, 0}, 18, {3.6f, -6, 3.6f}, {0, -0.08, -0.16, -0.24}});
             expect_rotate_funnels(0xC8C83232, 12);
         }},
        {"id_542_lays_the_square_of_novas_then_a_blue_hit_of_size_12", rotate_with_novas(542), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(rotate_novas.calls, rotate_square_novas());
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061", "ef073", "ef810"}));
             expect_rotate_funnels(0xC86464C8, 12);
         }},
        {"id_580_lays_its_own_novas_before_the_square", rotate_with_novas(580), zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(rotate_novas.calls.size(), 48u);
             const std::vector<std::string> last(rotate_novas.calls.end() - 16, rotate_novas.calls.end());
             EXPECT_EQ(last, rotate_square_novas());
         }},
        {"id_550_makes_its_second_ring_at_a_tenth_and_ends", by_request(rotate_request(550, 2)),
         steady_frames(6, 0.03),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef073"});
             EXPECT_EQ(run.frames[0].models, 1) << "the handler's ring";
             EXPECT_EQ(run.frames[3].models, 1) << "t = 0.09";
             EXPECT_EQ(run.frames[3].group_live[16], 1) << "the wave impact";
             EXPECT_EQ(run.frames[4].models, 2) << "t = 0.12";
             EXPECT_EQ(run.frames[4].group_live[16], 0) << "ended with its second ring";
             EXPECT_EQ(run.last().models, 2);
         }},
        {"a_wave_impact_at_its_limit_still_makes_one_more_ring", rotate_wave_impact(0.1, 3, 5), steady_frames(6, 0.03),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 3);
             EXPECT_EQ(run.last().models, 1);
         }},
        {"a_wave_impact_of_period_0_makes_no_ring_and_lives_on", rotate_wave_impact(0, 3, 1), long_frames(8),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 0);
         }},
    };
}

TEST_P(RotateHitCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, RotateHitCases, testing::ValuesIn(rotate_hit_cases()), case_name);

} // namespace
} // namespace orvane::test
