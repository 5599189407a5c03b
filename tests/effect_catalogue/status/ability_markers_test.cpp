// The markers of falling abilities, binding webs and poison spirals by their timelines: the
// downer's sixty streaks, the cross shower, the web's layers, the spiral's steps facing the camera,
// the markers waiting for the spiral, and every id's end.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/status/bat_poison.h"
#include "effect/catalogue/status/downer.h"
#include "effect/catalogue/status/poison_spiral.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

const D3DXVECTOR3 downer_point(1.0f, 0.0f, 2.0f);

catalogue_start_t downer(float radiusUnit)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CDowner(downer_point, 0xC8969632, 3.0f, radiusUnit)); };
}

catalogue_start_t request_of(std::int32_t id, float scale = 1.0f)
{
    SEffectRequest request = plain_request(id);
    request.scale = scale;
    return by_request(request);
}

std::vector<const CBillboard*> particles_of(std::int32_t group)
{
    std::vector<const CBillboard*> found;
    if (const CVertexMgr* batch = VertexMgrTable[std::size_t(group)])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                found.push_back(particle);
    return found;
}

std::vector<catalogue_case_t> downer_cases()
{
    return {
        {"the_first_update_makes_no_streak_after_the_sounds", downer(2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef098"}));
         }},
        {"at_sixty_frames_the_sixtieth_streak_ends_it_at_nine_tenths", downer(2.0f), steady_frames(60),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[53].started_listed);
             EXPECT_FALSE(run.frames[55].started_listed);
         }},
        {"one_long_frame_makes_all_sixty_and_ends", downer(2.0f), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 60);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"streaks_stand_along_their_fall_facing_the_camera", downer(2.0f), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto streaks = particles_of(2);
             ASSERT_EQ(streaks.size(), 6u);
             for (const CBillboard* particle : streaks) {
                 const auto* streak = dynamic_cast<const CPrimitive*>(particle);
                 ASSERT_NE(streak, nullptr);
                 EXPECT_TRUE(streak->tiltToAxis);
                 EXPECT_TRUE(streak->faceCamera);
                 const D3DXVECTOR3 fall = streak->positionTween.a - streak->initial.position;
                 const float length = std::sqrt(fall.x * fall.x + fall.y * fall.y + fall.z * fall.z);
                 expect_near_point(streak->axis, fall * (1.0f / length));
                 EXPECT_LE(fall.y, -4.0f * 3.0f) << "from above 3 G to below the ground";
                 EXPECT_FLOAT_EQ(streak->initial.size.y, 5.0f * streak->initial.size.x);
             }
         }},
        {"scale_minus_one_gives_empty_streaks_on_the_axis", request_of(38, -1.0f), long_frames(2, 0.2),
         [](const catalogue_run_t&) {
             const auto streaks = particles_of(2);
             ASSERT_FALSE(streaks.empty());
             for (const CBillboard* streak : streaks) {
                 EXPECT_EQ(streak->initial.size, D3DXVECTOR2(0.0f, 0.0f));
                 EXPECT_EQ(streak->initial.position.x, 0.0f);
                 EXPECT_EQ(streak->initial.position.z, 0.0f);
                 EXPECT_EQ(streak->positionTween.a.x, 0.0f);
                 EXPECT_EQ(streak->positionTween.a.z, 0.0f);
                 EXPECT_TRUE(std::isfinite(streak->positionTween.a.y));
             }
         }},
        {"the_cross_shower_blinks_from_the_top_down", request_of(391, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto crosses = particles_of(5);
             ASSERT_EQ(crosses.size(), 40u);
             for (std::size_t i = 0; i < crosses.size(); ++i) {
                 EXPECT_NEAR(crosses[i]->age, -0.02 * double(i), 1e-12);
                 EXPECT_EQ(crosses[i]->initial.colour, 0xB46464C8u);
                 EXPECT_FALSE(crosses[i]->depthTest);
                 EXPECT_LE(std::hypot(crosses[i]->initial.position.x, crosses[i]->initial.position.z), 2.6f);
             }
             EXPECT_EQ(run.last().effects, 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef098"}));
         }},
    };
}

class DownerCases : public CatalogueCaseTest {};
TEST_P(DownerCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, DownerCases, testing::ValuesIn(downer_cases()), case_name);

// The spiral of 94's routine at the origin, puff size 3 (markers of size 1), radius 2, a half
// turn, laid out over `duration`, seen along `forward`.
catalogue_start_t spiral_seen_along(const D3DXVECTOR3& forward, double duration = 0.9)
{
    return [=] {
        GetEffectView().forward = forward;
        efEffect::SpawnPoisonSpiral(D3DXVECTOR3(0, 0, 0), 3.0f, 2.0f, std::numbers::pi_v<float>, duration);
        return static_cast<CEffect*>(nullptr);
    };
}

// The dark puffs of the spiral's step i (their start delay tells the step).
std::vector<D3DXVECTOR3> dark_puffs_of_step(int i, double duration)
{
    std::vector<D3DXVECTOR3> points;
    for (const CBillboard* puff : particles_of(2))
        if (std::abs(puff->age + duration * i / 200.0) < 1e-7)
            points.push_back(puff->initial.position);
    return points;
}

// Step 50 of the half turn: radius 1.5 at a quarter of pi.
const float step_50_x = 1.5f * std::sin(std::numbers::pi_v<float> / 4.0f);
const float step_50_z = 1.5f * std::cos(std::numbers::pi_v<float> / 4.0f);

std::vector<catalogue_case_t> spiral_cases()
{
    return {
        {"the_last_step_sits_at_a_two_hundredth_of_the_radius", spiral_seen_along({0, 1, 0}), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto last = dark_puffs_of_step(199, 0.9);
             ASSERT_EQ(last.size(), 2u);
             for (const D3DXVECTOR3& point : last)
                 EXPECT_NEAR(std::hypot(point.x, point.y, point.z), 2.0f / 200.0f, 1e-6f);
             EXPECT_EQ(particles_of(2).size(), 400u);
             EXPECT_EQ(particles_of(5).size(), 400u);
         }},
        {"a_camera_straight_up_lays_it_flat", spiral_seen_along({0, 1, 0}), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto step = dark_puffs_of_step(50, 0.9);
             ASSERT_EQ(step.size(), 2u);
             expect_near_point(step[0], {step_50_x, 0.0f, step_50_z});
             expect_near_point(step[1], {-step_50_x, 0.0f, -step_50_z});
         }},
        {"a_camera_straight_down_turns_it_half_about_x", spiral_seen_along({0, -1, 0}), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto step = dark_puffs_of_step(50, 0.9);
             ASSERT_EQ(step.size(), 2u);
             expect_near_point(step[0], {step_50_x, 0.0f, -step_50_z});
             expect_near_point(step[1], {-step_50_x, 0.0f, step_50_z});
         }},
        {"a_level_camera_stands_it_upright", spiral_seen_along({0, 0, 1}), zero_frames(1),
         [](const catalogue_run_t&) {
             for (const D3DXVECTOR3& point : dark_puffs_of_step(50, 0.9))
                 EXPECT_NEAR(point.z, 0.0f, 1e-5f) << "in the plane facing the camera";
         }},
        {"no_duration_starts_every_puff_at_once", spiral_seen_along({0, 0, 1}, 0.0), zero_frames(1),
         [](const catalogue_run_t&) {
             for (std::int32_t group : {2, 5})
                 for (const CBillboard* puff : particles_of(group))
                     EXPECT_EQ(puff->age, 0.0);
         }},
        {"the_markers_wait_until_the_spiral_closes", spiral_seen_along({0, 0, 1}), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto markers = registered_of<efEffect::CBatPoison>();
             ASSERT_EQ(markers.size(), 2u);
             for (const auto* marker : markers)
                 EXPECT_DOUBLE_EQ(marker->time, -0.9);
         }},
        {"the_double_marker_makes_two_at_once_with_seven_sounds", request_of(711, 3.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(registered_of<efEffect::CBatPoison>().size(), 2u);
             for (const auto* marker : registered_of<efEffect::CBatPoison>())
                 EXPECT_EQ(marker->time, 0.0);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef807z", "ef063", "ef064", "ef098", "ef103", "sb022",
                                                             "sb023"}));
         }},
        {"the_web_unfolds_five_layers", request_of(93, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto layers = particles_of(5);
             ASSERT_EQ(layers.size(), 5u);
             for (std::size_t i = 0; i < layers.size(); ++i) {
                 EXPECT_NEAR(layers[i]->age, -0.07 * double(i), 1e-12);
                 EXPECT_EQ(layers[i]->initial.size, D3DXVECTOR2(0.0f, 0.0f));
                 EXPECT_GE(layers[i]->sizeTween.a.x, 0.8f * 3.0f);
                 EXPECT_LT(layers[i]->sizeTween.a.x, 1.2f * 3.0f);
             }
             EXPECT_EQ(run.sounds,
                       (std::vector<std::string>{"ef044", "ef044 after 0.14 at 100", "ef044 after 0.28 at 100", "ef048"}));
         }},
    };
}

class SpiralCases : public CatalogueCaseTest {};
TEST_P(SpiralCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SpiralCases, testing::ValuesIn(spiral_cases()), case_name);

// Every marker of these ids runs out and leaves the registry empty.
class MarkerEndCases : public CatalogueKitTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(MarkerEndCases, TheRegistryIsEmptyAtTheEnd)
{
    const catalogue_run_t run = this->run(request_of(GetParam(), 2.0f), steady_frames(240));
    EXPECT_GT(run.frames.front().effects + run.frames.front().all_particles(), 0) << "it makes something";
    EXPECT_EQ(run.last().effects, 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MarkerEndCases,
                         testing::Values(38, 39, 40, 355, 356, 357, 358, 359, 391, 93, 396, 94, 397, 711));

} // namespace
} // namespace orvane::test
