// The blows that strike forward or down: the directional impact's cone at once, its spikes and
// marching cones by completed periods (never more than four and eight), its end with the eighth
// cone, the marching cones' places along the thrust and a cone or spike whose mesh is refused;
// the down hit's streaks and extra sounds only from size 2.5, its long frames, the rings of
// impacts at their start times; the heavy impact's sparks, flashes and sounds.
#include "kit/catalogue_kit.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/toolkit/effect_model.h"
#include "hits/hit_request.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <algorithm>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blow_point(1, 0, 2);

catalogue_start_t blow_request(std::int32_t id, float scale, float facing = 0.0f)
{
    return hit_request(id, blow_point, scale, facing);
}

// Id 551 (scale 1, facing 0) on a device that makes only the given number of vertex buffers more
// (a model's mesh takes one) and refuses the next, as a driver out of memory does.
catalogue_start_t blow_request_refusing_meshes_after(int made)
{
    return [made] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = made;
        return blow_request(551, 1)();
    };
}

// The models in the registry in the order they were made.
std::vector<const CEffectModel*> blow_models()
{
    std::vector<const CEffectModel*> models;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect))
            models.push_back(model);
    return models;
}

// The first frame of the run in which the blow's own effect (group 16) is gone; -1 for none.
int blow_end_frame(const catalogue_run_t& run)
{
    for (std::size_t i = 0; i < run.frames.size(); ++i)
        if (run.frames[i].group_live[16] == 0)
            return int(i);
    return -1;
}

std::vector<catalogue_case_t> blow_cases()
{
    return {
        {"dir_impact_first_update_only_its_long_cone", blow_request(551, 1), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 1);
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_EQ(run.last().group_live[16], 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef044"}));
             const auto models = blow_models();
             ASSERT_EQ(models.size(), 1u);
             const CEffectModel& cone = *models[0];
             // Facing 0 thrusts along +z; length 15.
             EXPECT_EQ(cone.start.position, blow_point + D3DXVECTOR3(0, 0, 7.5f));
             EXPECT_EQ(cone.start.scale, D3DXVECTOR3(4.5f, -7.5f, 4.5f));
             EXPECT_EQ(cone.positionTween.a, blow_point + D3DXVECTOR3(0, 0, 30));
             EXPECT_EQ(cone.axis, D3DXVECTOR3(0, 0, 1));
             EXPECT_TRUE(cone.aimAxis);
             EXPECT_DOUBLE_EQ(cone.lifetime, 0.56);
             EXPECT_EQ(cone.start.topColour >> 24, 0u);
             EXPECT_EQ(cone.start.bottomColour >> 24, 150u);
         }},
        {"dir_impact_one_long_frame_caps_spikes_and_cones", blow_request(551, 1), long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             // The long cone, four spikes and eight cones; a ring at each spike's foot.
             EXPECT_EQ(run.frames[1].models, 1 + 4 + 8);
             EXPECT_EQ(run.frames[1].particles[5], 4);
             EXPECT_EQ(run.frames[1].group_live[16], 0);
         }},
        {"dir_impact_ends_with_the_eighth_cone_at_sixty_frames", blow_request(551, 1), steady_frames(24),
         [](const catalogue_run_t& run) {
             // 0.32 s: the frame at 20/60 s makes the eighth cone.
             EXPECT_EQ(blow_end_frame(run), 20);
             EXPECT_EQ(run.frames[19].models, 1 + 4 + 7);
             EXPECT_EQ(run.frames[20].models, 1 + 4 + 8);
             EXPECT_EQ(run.frames[20].particles[5], 4);
             // Spikes at 0.07, 0.14 and 0.21 s by 0.25 s.
             EXPECT_EQ(run.frames[15].particles[5], 3);
         }},
        {"dir_impact_cones_march_forward_and_shrink", blow_request(551, 1, 1.5707964f), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto models = blow_models();
             // The long cone, a spike, and the cones of 0.04 and 0.08 s.
             ASSERT_EQ(models.size(), 4u);
             for (int k = 0; k < 2; ++k) {
                 SCOPED_TRACE(k);
                 const CEffectModel& cone = *models[2 + std::size_t(k)];
                 const float base = (float(k) + 2.0f) * 0.125f * 15.0f;
                 const float o = (12.0f - float(k)) / 12.0f;
                 EXPECT_NEAR(cone.positionTween.a.x, blow_point.x + base, 1e-4f);
                 EXPECT_NEAR(cone.start.position.x, blow_point.x + base + 6.0f, 1e-4f);
                 EXPECT_NEAR(cone.start.scale.x, 3.0f * o, 1e-5f);
                 EXPECT_NEAR(cone.start.scale.y, -8.0f * o, 1e-5f);
                 EXPECT_NEAR(cone.scaleTween.a.x, 18.0f * o, 1e-4f);
                 EXPECT_DOUBLE_EQ(cone.lifetime, 0.4);
             }
             const CEffectModel& spike = *models[1];
             EXPECT_NEAR(spike.start.position.x, blow_point.x + 3.0f, 1e-5f);
             EXPECT_EQ(spike.start.scale, D3DXVECTOR3(7.5f, 0, 7.5f));
             EXPECT_EQ(spike.start.topColour >> 24, 30u);
             EXPECT_EQ(spike.start.bottomColour >> 24, 60u);
         }},
        {"dir_impact_whose_long_cone_has_no_mesh_leaves_it_out_and_still_sounds",
         blow_request_refusing_meshes_after(0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0);
             EXPECT_EQ(run.last().group_live[16], 1) << "the thrust goes on";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef044"}));
         }},
        {"dir_impact_whose_spike_has_no_mesh_ends_in_that_update", blow_request_refusing_meshes_after(1),
         long_frames(2, 0.08),
         [](const catalogue_run_t& run) {
             // The spike due at 0.07 s is refused before the cone due at 0.04 s is made.
             EXPECT_EQ(blow_end_frame(run), 1);
             EXPECT_EQ(run.last().models, 1) << "the long cone alone";
             EXPECT_EQ(run.last().particles[5], 0) << "no ring without its spike";
         }},
        {"dir_impact_whose_marching_cone_has_no_mesh_ends_in_that_update", blow_request_refusing_meshes_after(1),
         steady_frames(5),
         [](const catalogue_run_t& run) {
             // The first marching cone is due in the frame at 3/60 s.
             EXPECT_EQ(blow_end_frame(run), 3);
             EXPECT_EQ(run.last().models, 1);
         }},
        {"down_hit_below_the_streak_size_ends_at_once", blow_request(593, 4), steady_frames(20),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060", "ef061"}));
             // The flat explosion stays; the down hit itself is gone after its first update.
             EXPECT_EQ(run.frames[0].group_live[16], 1);
             // Its 24 sparks beside the 22 particles of the orange impact laid before it.
             EXPECT_EQ(run.frames[0].particles[5], 24 + 22);
             EXPECT_EQ(run.frames[0].models, 1);
             for (const effect_census_t& frame : run.frames)
                 EXPECT_EQ(frame.particles[2], 0);
         }},
        {"down_hit_at_the_streak_size_sprays_streaks", blow_request(593, 5), long_frames(4, 0.2055),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060", "ef061", "ef803", "ef078b"}));
             EXPECT_EQ(run.frames[0].particles[2], 0);
             EXPECT_EQ(run.frames[1].particles[2], 20);
             // The frame from 0.2055 to 0.411 s crosses 0.25 s and still makes all its 21.
             EXPECT_EQ(run.frames[2].particles[2], 41);
             EXPECT_EQ(run.frames[2].group_live[16], 2);
             // Past half a second the down hit ends; the explosion lasts a second.
             EXPECT_EQ(run.frames[3].group_live[16], 1);
         }},
        {"down_hit_sparks_fly_from_the_ground", blow_request(593, 6), zero_frames(1),
         [](const catalogue_run_t&) {
             // After the orange impact's 22 particles.
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 22u + 24u);
             const std::vector<const CBillboard*> sparks(laid.begin() + 22, laid.end());
             for (const CBillboard* spark : sparks) {
                 const D3DXVECTOR3 off = spark->initial.position - blow_point;
                 EXPECT_EQ(off.y, 0.0f);
                 EXPECT_LE(D3DXVec3Length(&off), 3.0f + 1e-5f);
                 EXPECT_GE(spark->initial.colour >> 24, 140u);
                 EXPECT_LT(spark->initial.colour >> 24, 255u);
                 EXPECT_EQ(spark->initial.colour & 0xFFFFFFu, 0xC86432u);
                 EXPECT_GE(spark->lifetime, 0.8);
                 EXPECT_LT(spark->lifetime, 1.2);
                 EXPECT_EQ(spark->positionTween.interpolator, &TweenBallistic);
                 EXPECT_FLOAT_EQ(spark->positionTween.b.y, -15.0f * 1.5f);
                 EXPECT_TRUE(spark->depthTest);
             }
         }},
        {"down_hit_rings_of_scale_zero_use_six", blow_request(618, 0), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             // Size 6: a down hit of 3, above the streak size.
             EXPECT_NE(std::find(run.sounds.begin(), run.sounds.end(), "ef078b"), run.sounds.end());
             EXPECT_EQ(run.frames[1].particles[2], 10);
         }},
        {"down_hit_rings_wait_their_start_times", blow_request(618, 2), zero_frames(1),
         [](const catalogue_run_t&) {
             for (const double startTime : {0.0, 0.15, 0.3, 0.45}) {
                 SCOPED_TRACE(startTime);
                 std::size_t waiting = 0;
                 for (const CBillboard* particle : laid_in(5))
                     waiting += std::abs(particle->age + startTime) < 1e-9 ? 1 : 0;
                 // Every point of a ring lays its slash and flash; the centre is one point.
                 EXPECT_GE(waiting, startTime == 0.0 ? 2u : 16u);
             }
         }},
        {"heavy_impact_lays_sparks_flashes_and_rings", blow_request(553, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef061", "sb006", "sb023"}));
             EXPECT_EQ(run.last().models, 2);
             std::vector<const CBillboard*> sparks, flashes;
             for (const CBillboard* particle : laid_in(5)) {
                 if (particle->initial.colour == 0xC8C86496u)
                     sparks.push_back(particle);
                 if (particle->initial.colour == 0xA06464C8u)
                     flashes.push_back(particle);
             }
             ASSERT_EQ(sparks.size(), 32u);
             for (const CBillboard* spark : sparks) {
                 EXPECT_GE(spark->age, -0.2);
                 EXPECT_LT(spark->age, 0.0);
                 EXPECT_GE(spark->initial.size.x, 0.075f);
                 EXPECT_LT(spark->initial.size.x, 0.6f);
                 const D3DXVECTOR3 off = spark->initial.position - blow_point;
                 EXPECT_LE(D3DXVec3Length(&off), 0.8f + 1e-5f);
                 EXPECT_FALSE(spark->depthTest);
             }
             ASSERT_EQ(flashes.size(), 2u);
             EXPECT_DOUBLE_EQ(flashes[0]->age, 0.0);
             EXPECT_DOUBLE_EQ(flashes[1]->age, -0.05);
             EXPECT_FLOAT_EQ(flashes[0]->sizeTween.a.x, 4.0f);
         }},
    };
}

class BlowCases : public CatalogueCaseTest {};

TEST_P(BlowCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BlowCases, testing::ValuesIn(blow_cases()), case_name);

} // namespace
} // namespace orvane::test
