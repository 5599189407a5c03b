// The rotate blow (its funnels, shock rings and smoke at once, its wind rings and sparks by tick
// with the frames that cross their limits, each ring's progress, the end 0.3 s early) with the
// spawner of 205, and skill hit 1 (its one-frame burst, the large ring from scale 2.5, a failing
// ring mesh).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/skills/rotate_blow.h"
#include "effect/catalogue/skills/skill_hit1.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blow_point(1, 2, 3);
constexpr float blow_pi = 3.14159265f;
const std::vector<std::string> blow_205_sounds{"ef909", "ef933", "ef044", "ef703",
                                               "ef061", "ef810", "ef810 after 0.3 at 100"};

SEffectRequest blow_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = blow_point;
    request.scale = scale;
    return request;
}

catalogue_start_t red_blow(float sparkScale, float ringScale)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CRotateBlow(blow_point, false, 0.9, sparkScale, ringScale)); };
}

catalogue_start_t skill_hit1(float scale, int buffersBeforeRefusal = -1)
{
    return [=] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = buffersBeforeRefusal;
        return static_cast<CEffect*>(new efEffect::CSkillHit1(blow_point, scale));
    };
}

// The climbing wind rings: flat "wind_00" rings of start size 1 above the point.
std::vector<const CPrimitive*> blow_wind_rings()
{
    std::vector<const CPrimitive*> rings;
    for (const CBillboard* p : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(p); ring && ring->initial.size == D3DXVECTOR2(1, 1))
            rings.push_back(ring);
    return rings;
}

// The fountain's sparks: the spark picture's first quarter, at the point.
std::vector<const CBillboard*> blow_sparks()
{
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->initial.uv == D3DXVECTOR4(0, 0, 0.25f, 1))
            sparks.push_back(p);
    return sparks;
}

std::vector<const CEffectModel*> blow_models(double lifetime)
{
    std::vector<const CEffectModel*> models;
    for (const CEffectModel* model : registered_models())
        if (model->lifetime == lifetime)
            models.push_back(model);
    return models;
}

class RotateBlowCases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> rotate_blow_cases()
{
    return {
        {"id_205_lays_its_circles_a_blue_blow_and_its_sounds", by_request(blow_request(205, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, blow_205_sounds);
             const auto funnels = blow_models(0.6);
             ASSERT_EQ(funnels.size(), 2u);
             for (const CEffectModel* funnel : funnels) {
                 EXPECT_EQ(funnel->start.position, blow_point);
                 EXPECT_EQ(funnel->scaleTween.a, D3DXVECTOR3(1.2f * 3, 0.15f * 3, 1.2f * 3)) << "1.2 x the ring scale";
                 EXPECT_EQ(funnel->start.topColour, 0xFF3232C8u);
                 EXPECT_EQ(funnel->start.bottomColour, 0x323232C8u);
             }
             EXPECT_FLOAT_EQ(funnels[0]->spinTween.a, 0.3f * blow_pi);
             EXPECT_FLOAT_EQ(funnels[1]->spinTween.a, -0.3f * blow_pi);
             const auto circles = laid_in(5);
             ASSERT_EQ(circles.size(), 3u) << "no ring or spark in the first update";
             EXPECT_EQ(circles[0]->sizeTween.a, D3DXVECTOR2(11.25f, 11.25f));
             EXPECT_EQ(circles[0]->initial.colour, 0x646464C8u);
             EXPECT_DOUBLE_EQ(circles[1]->age, -0.08);
             EXPECT_EQ(circles[2]->sizeTween.a, D3DXVECTOR2(22.5f, 22.5f));
             EXPECT_EQ(circles[2]->initial.colour, 0x64FFFFFFu);
         }},
        {"ids_256_and_257_are_205", by_request(blow_request(257, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, blow_205_sounds);
             EXPECT_EQ(blow_models(0.6).size(), 2u);
         }},
        {"the_shock_rings_and_smoke_come_at_once_the_second_ring_late", red_blow(2, 6), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             const auto shocks = blow_models(0.5);
             ASSERT_EQ(shocks.size(), 2u);
             for (const CEffectModel* shock : shocks) {
                 expect_near_point(shock->start.position, blow_point + D3DXVECTOR3(0, 0.1f, 0));
                 EXPECT_EQ(shock->scaleTween.a, D3DXVECTOR3(16, 0, 16));
                 EXPECT_EQ(shock->start.uvRect.w, 0.3f);
             }
             EXPECT_NEAR(shocks[1]->time, -0.05, 1e-12);
             const auto smokes = registered_of<efEffect::CSmoke>();
             ASSERT_EQ(smokes.size(), 1u);
             EXPECT_DOUBLE_EQ(smokes[0]->time, 0.2) << "0.2 s into its own timeline";
             const auto funnels = blow_models(0.6);
             ASSERT_EQ(funnels.size(), 2u);
             EXPECT_EQ(funnels[0]->start.topColour, 0xFFC83232u);
         }},
        {"a_long_frame_lays_each_ring_at_its_own_progress", red_blow(2, 6), steady_frames(2, 0.115),
         [](const catalogue_run_t&) {
             // The frame from 0 to 0.115 holds four ticks, at 0, 0.025, 0.05 and 0.075 of 0.9 s.
             const auto rings = blow_wind_rings();
             ASSERT_EQ(rings.size(), 4u);
             for (std::size_t i = 0; i < rings.size(); ++i)
                 EXPECT_NEAR(rings[i]->initial.position.y, blow_point.y + 1 + 12 * float(0.025 * double(i) / 0.9),
                             1e-5f)
                     << i;
             EXPECT_EQ(blow_sparks().size(), 11u);
         }},
        {"each_ring_and_spark_draws_within_its_ranges", red_blow(2, 6), steady_frames(2, 0.026),
         [](const catalogue_run_t&) {
             const auto rings = blow_wind_rings();
             const auto sparks = blow_sparks();
             ASSERT_EQ(rings.size(), 1u);
             ASSERT_EQ(sparks.size(), 2u);
             for (const CPrimitive* ring : rings) {
                 EXPECT_GE(ring->sizeTween.a.x, 6 * 0.8f);
                 EXPECT_LT(ring->sizeTween.a.x, 6 * 1.7f);
                 EXPECT_GE(ring->initial.colour >> 24, 100u);
                 EXPECT_LT(ring->initial.colour >> 24, 150u);
                 EXPECT_GE(ring->lifetime, 0.35);
                 EXPECT_LT(ring->lifetime, 0.5);
                 EXPECT_EQ(ring->axis, D3DXVECTOR3(0, 1, 0));
             }
             for (const CBillboard* spark : sparks) {
                 const float length = spark->sizeTween.a.y;
                 EXPECT_GE(length, 0.7f * 2 * 2.56f * 0.6f * 0.9999f);
                 EXPECT_LT(length, 0.7f * 2 * 4.16f);
                 EXPECT_LE(std::abs(spark->initial.rotation), 0.2f * blow_pi);
                 EXPECT_EQ(spark->initial.colour & 0xFFFFFFu, 0xC84146u);
                 EXPECT_GE(spark->initial.colour >> 24, 160u);
                 EXPECT_LT(spark->initial.colour >> 24, 240u);
                 EXPECT_GE(spark->lifetime, 0.3);
                 EXPECT_LT(spark->lifetime, 0.35);
             }
         }},
        {"a_blue_blow_sprays_blue_sparks", [] {
             return static_cast<CEffect*>(new efEffect::CRotateBlow(blow_point, true, 0.9, 1, 3));
         },
         steady_frames(2, 0.015),
         [](const catalogue_run_t&) {
             const auto sparks = blow_sparks();
             ASSERT_EQ(sparks.size(), 1u);
             EXPECT_EQ(sparks[0]->initial.colour & 0xFFFFFFu, 0x4641C8u);
         }},
        {"scale_0_makes_rings_and_sparks_of_no_size", red_blow(0, 0), steady_frames(2, 0.03),
         [](const catalogue_run_t&) {
             for (const CPrimitive* ring : blow_wind_rings()) {
                 EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(0, 0));
                 EXPECT_FLOAT_EQ(ring->initial.position.y, blow_point.y + 1);
             }
             for (const CBillboard* spark : blow_sparks())
                 EXPECT_EQ(spark->sizeTween.a, D3DXVECTOR2(0, 0));
         }},
        {"a_blow_of_duration_0_ends_in_its_first_update", [] {
             return static_cast<CEffect*>(new efEffect::CRotateBlow(blow_point, false, 0, 2, 6));
         },
         steady_frames(2, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             EXPECT_TRUE(blow_wind_rings().empty());
         }},
        {"skill_hit_1_makes_its_burst_in_its_first_update_and_ends", skill_hit1(1), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             const auto rings = blow_models(0.25);
             ASSERT_EQ(rings.size(), 2u);
             for (const CEffectModel* ring : rings) {
                 EXPECT_EQ(ring->start.scale, D3DXVECTOR3(0.3f * 7, 0, 0.3f * 7));
                 EXPECT_EQ(ring->scaleTween.a, D3DXVECTOR3(7, 0, 7));
                 EXPECT_EQ(ring->start.topColour, 0xC8C83232u);
                 EXPECT_EQ(ring->start.bottomColour, 0x00C83232u);
                 EXPECT_EQ(ring->start.uvRect, D3DXVECTOR4(0, 0, 5, 0.75f));
                 EXPECT_FALSE(ring->depthTest);
             }
             EXPECT_FLOAT_EQ(rings[0]->spinTween.a, -0.1f * blow_pi);
             EXPECT_FLOAT_EQ(rings[1]->spinTween.a, 0.1f * blow_pi);
             EXPECT_TRUE(blow_models(0.7).empty()) << "no large ring below scale 2.5";
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 16u) << "a flash, ten balls, five rays";
             EXPECT_EQ(laid[0]->sizeTween.a, D3DXVECTOR2(0.6f * 7, 0.6f * 7));
             EXPECT_EQ(laid[0]->alphaTween.a, 0.2f);
             EXPECT_EQ(laid[0]->alphaTween.b, 0.65f);
             for (std::size_t i = 1; i <= 10; ++i) {
                 EXPECT_EQ(laid[i]->initial.colour & 0xFFFFFFu, 0xC86432u) << i;
                 EXPECT_GE(laid[i]->lifetime, 0.4) << i;
                 EXPECT_LT(laid[i]->lifetime, 0.5) << i;
             }
             for (std::size_t j = 11; j < 16; ++j) {
                 EXPECT_EQ(laid[j]->initial.colour, 0xFFC83232u);
                 EXPECT_EQ(laid[j]->initial.size, D3DXVECTOR2(0.3f, 0));
                 EXPECT_EQ(laid[j]->sizeTween.a, D3DXVECTOR2(0.3f, 1.1f * 7));
                 EXPECT_EQ(laid[j]->pivotTween.a, D3DXVECTOR2(0, 1.2f));
                 EXPECT_NEAR(laid[j]->initial.rotation - laid[11]->initial.rotation, 0.4f * blow_pi * float(j - 11),
                             1e-5f);
             }
         }},
        {"skill_hit_1_just_below_scale_2_5_has_no_large_ring", skill_hit1(2.4999f), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_TRUE(blow_models(0.7).empty()); }},
        {"skill_hit_1_at_scale_2_5_has_its_large_ring", skill_hit1(2.5f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto large = blow_models(0.7);
             ASSERT_EQ(large.size(), 1u);
             EXPECT_EQ(large[0]->scaleTween.a, D3DXVECTOR3(75, 0, 75));
             EXPECT_TRUE(large[0]->faceCamera);
         }},
        {"skill_hit_1_whose_first_ring_mesh_fails_makes_nothing_more", skill_hit1(1, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             EXPECT_EQ(run.last().models, 0);
             EXPECT_TRUE(laid_in(5).empty());
         }},
        {"skill_hit_1_whose_second_ring_mesh_fails_keeps_the_first_alone", skill_hit1(1, 1), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 1);
             EXPECT_TRUE(laid_in(5).empty());
         }},
        {"id_185_is_skill_hit_1_at_0_15_of_the_scale_with_its_sounds", by_request(blow_request(185, 20)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "ef073"}));
             EXPECT_EQ(blow_models(0.7).size(), 1u) << "0.15 x 20 = 3";
             const auto rings = blow_models(0.25);
             ASSERT_EQ(rings.size(), 2u);
             const float size = 7 * (0.15f * 20);
             EXPECT_EQ(rings[0]->scaleTween.a, D3DXVECTOR3(size, 0, size));
         }},
    };
}

TEST_P(RotateBlowCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, RotateBlowCases, testing::ValuesIn(rotate_blow_cases()), case_name);

// The ticks of a schedule as the blow of 0.9 s counts them: a wind ring per 0.025 s once the time
// is not 0, a spark per 0.01 s while the frame began before 0.45 s, until the update at 0.6 s or
// later that ends it (its ticks included).
struct blow_ticks_t {
    int rings = 0;
    int sparks = 0;
    int endFrame = 0;
};

blow_ticks_t blow_ticks_of(double dt)
{
    constexpr double duration = 0.9;
    blow_ticks_t ticks;
    double t = 0;
    for (int frame = 1;; ++frame) {
        t += dt;
        const double before = t - dt;
        ticks.rings += int(std::trunc(t / 0.025) - std::trunc(before / 0.025));
        if (before < duration / 2)
            ticks.sparks += int(std::trunc(t / 0.01) - std::trunc(before / 0.01));
        if (!(t < duration - 0.3)) {
            ticks.endFrame = frame;
            return ticks;
        }
    }
}

class RotateBlowTicks : public CatalogueKitTest, public testing::WithParamInterface<double> {};

// Id 205 lays its ground circles before the blow, so their batch runs first in every frame: what
// the blow laid in a frame has not had its first update after it.
TEST_P(RotateBlowTicks, EveryTickUntilTheEndIncludingTheFramesThatCrossALimit)
{
    const double dt = GetParam();
    const blow_ticks_t want = blow_ticks_of(dt);
    catalogue_run_t blow = run(by_request(blow_request(205, 3)), zero_frames(1));
    int rings = 0, sparks = 0, lastListed = 0;
    for (int frame = 1; frame <= want.endFrame + 2; ++frame) {
        run_more(blow, steady_frames(1, dt));
        for (const CPrimitive* ring : blow_wind_rings())
            rings += (ring->flags & particle_started) ? 0 : 1;
        for (const CBillboard* spark : blow_sparks())
            sparks += (spark->flags & particle_started) ? 0 : 1;
        if (!registered_of<efEffect::CRotateBlow>().empty())
            lastListed = frame;
    }
    EXPECT_EQ(rings, want.rings);
    EXPECT_EQ(sparks, want.sparks);
    EXPECT_EQ(lastListed, want.endFrame - 1) << "listed until the frame before the one past 0.6 s";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RotateBlowTicks, testing::Values(1.0 / 64, 1.0 / 30, 0.0444, 0.17));

} // namespace
} // namespace orvane::test
