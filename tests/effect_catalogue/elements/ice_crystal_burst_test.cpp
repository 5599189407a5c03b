// The ice wall, the crystal bursts, the falling crystals and the ice orb: the wall's waves however
// long the frames, its closing sounds by size, its layout along the angle and the satellites'
// rotating gap; the burst's pattern, cut count and shatter order; the falling crystals' landing,
// their shatter and small-scale shards; 656's sets over their disc; the orb's balls; a crystal
// whose mesh is refused.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/ice_crystal_burst.h"
#include "effect/catalogue/elements/ice_orb.h"
#include "effect/catalogue/elements/ice_wall.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/vertex_mgr.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/d3d9/null_renderer.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

// Binary frames: the 0.01 s wave ticks and the lifetimes fall between frames.
constexpr double ice_burst_dt = 1.0 / 64.0;
const D3DXVECTOR3 ice_burst_point(2, 1, 3);

SEffectRequest ice_burst_request(std::int32_t id, float scale = 3.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = ice_burst_point;
    request.scale = scale;
    return request;
}

template <typename Kind>
int ice_burst_particles_of_kind(std::size_t group)
{
    int count = 0;
    if (const CVertexMgr* batch = VertexMgrTable[group])
        for (const CBillboard* particle : batch->particles)
            count += dynamic_cast<const Kind*>(particle) != nullptr;
    return count;
}

catalogue_start_t ice_wall(float angle, float size = 0.6f, float step = 5.5f)
{
    return [=] { return static_cast<CEffect*>(efEffect::SpawnIce(ice_burst_point, angle, size, step)); };
}

void ice_burst_expect_near(const D3DXVECTOR3& seen, const D3DXVECTOR3& expected, const std::string& what)
{
    EXPECT_NEAR(seen.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(seen.z, expected.z, 1e-4f) << what;
}

std::vector<std::string> ice_wall_sounds(bool chime, bool crack)
{
    std::vector<std::string> sounds{"ef376", "ef051", "ef095", "ef376"};
    if (chime)
        sounds.push_back("ef806");
    if (crack)
        sounds.push_back("ef803");
    return sounds;
}

catalogue_case_t ice_wall_sound_case(std::int32_t id, bool chime, bool crack)
{
    return {"id_" + std::to_string(id) + "_closes_with_its_sounds", by_request(ice_burst_request(id)),
            steady_frames(54, ice_burst_dt), [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, ice_wall_sounds(chime, crack));
                EXPECT_EQ(run.last().effects, 0);
            }};
}

catalogue_case_t ice_wall_wave_case(const std::string& frames, const dt_schedule_t& schedule, int full_frame,
                                    int end_frame)
{
    return {"the_wall_makes_72_crystals_in_" + frames, ice_wall(0.0f), schedule,
            [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.frames[0].models, 0) << "none in the first update";
                EXPECT_EQ(run.frames[full_frame].models, 72);
                EXPECT_EQ(run.last_listed_frame(), end_frame - 1) << "ends in the first update at 0.8 s or later";
            }};
}

// The burst's offsets for a scale of 3: diagonals at 1.95, axes at 3.12.
const D3DXVECTOR3 ice_burst_offsets[9] = {{0, 0, 0},         {1.95f, 0, -1.95f}, {-1.95f, 0, 1.95f},
                                           {-1.95f, 0, -1.95f}, {1.95f, 0, 1.95f},  {0, 0, 3.12f},
                                           {0, 0, -3.12f},     {3.12f, 0, 0},      {-3.12f, 0, 0}};

catalogue_case_t ice_burst_pattern_case(std::int32_t id, std::size_t count, bool chime)
{
    return {"id_" + std::to_string(id) + "_raises_" + std::to_string(count) + "_crystals",
            by_request(ice_burst_request(id)), long_frames(1, ice_burst_dt), [=](const catalogue_run_t& run) {
                std::vector<std::string> sounds{"ef376", "ef051", "ef095 after 0.8 at 100", "ef376 after 0.8 at 100"};
                if (chime)
                    sounds.push_back("ef806 after 0.8 at 100");
                EXPECT_EQ(run.sounds, sounds);
                const auto crystals = registered_models();
                ASSERT_EQ(crystals.size(), count);
                const float heights[9] = {15.6f, 12, 12, 12, 12, 9.6f, 9.6f, 9.6f, 9.6f};
                for (std::size_t i = 0; i < count; ++i) {
                    const CEffectModel& crystal = *crystals[i];
                    const D3DXVECTOR3& o = ice_burst_offsets[i];
                    ice_burst_expect_near(crystal.start.position, ice_burst_point + o, "crystal " + std::to_string(i));
                    D3DXVECTOR3 axis(o.x, 14, o.z);
                    D3DXVec3Normalize(&axis, &axis);
                    ice_burst_expect_near(crystal.axis, axis, "axis " + std::to_string(i));
                    EXPECT_TRUE(crystal.aimAxis);
                    EXPECT_NEAR(crystal.scaleTween.a.y, heights[i], 1e-4f) << i;
                    EXPECT_GE(crystal.scaleTween.a.x, 2.0f * 0.9f - 1e-5f) << i;
                    EXPECT_LE(crystal.scaleTween.a.x, 2.0f * 1.1f + 1e-5f) << i;
                    EXPECT_EQ(crystal.start.scale.y, 0.0f) << "starts flat";
                    EXPECT_NEAR(crystal.lifetime, 0.8 - 0.01 * double(i), 1e-12) << i;
                    EXPECT_EQ(crystal.onEndData, 8) << "17 x 3 / 6";
                }
                EXPECT_EQ(run.last().particles[2], int(count) * 4) << "two swirl pairs a crystal";
                EXPECT_EQ(run.last().particles[5], int(count) * 5) << "three glows and a heal cross's two";
            }};
}

std::vector<std::string> ice_falling_sounds(bool chime)
{
    std::vector<std::string> sounds{"ef376 after 0.55 at 100", "ef051 after 0.55 at 100", "ef095 after 1.1 at 100",
                                    "ef376 after 1.1 at 100"};
    if (chime)
        sounds.push_back("ef806 after 1.1 at 100");
    return sounds;
}

std::vector<catalogue_case_t> ice_crystal_burst_cases()
{
    return {
        ice_wall_wave_case("sixty_fourths", steady_frames(54, ice_burst_dt), 4, 52),
        ice_wall_wave_case("quarter_seconds", long_frames(5), 1, 4),
        ice_wall_wave_case("whole_seconds", long_frames(3, 1.0), 1, 1),
        ice_wall_sound_case(534, false, false),
        ice_wall_sound_case(535, true, false),
        ice_wall_sound_case(536, true, true),
        {"angle_0_advances_along_z_with_the_groups_along_x", ice_wall(0.0f), long_frames(2, ice_burst_dt),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef376", "ef051"}));
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 12u) << "one wave of three groups of four";
             const float across[3] = {0, 5.5f, -5.5f};
             // The satellites' directions run on across groups: +z -z +x, -x +z -z, +x -x +z.
             const D3DXVECTOR3 out[9] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0},  {-1, 0, 0}, {0, 0, 1},
                                         {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}};
             for (int group = 0; group < 3; ++group) {
                 const D3DXVECTOR3 centre = ice_burst_point + D3DXVECTOR3(across[group], 0, 5.5f);
                 const CEffectModel& middle = *crystals[4 * group];
                 ice_burst_expect_near(middle.start.position, centre, "group " + std::to_string(group));
                 EXPECT_EQ(middle.axis, D3DXVECTOR3(0, 1, 0));
                 const float width = middle.scaleTween.a.x;
                 EXPECT_GE(width, 2.4f * 0.9f - 1e-5f);
                 EXPECT_LE(width, 2.4f * 1.1f + 1e-5f);
                 for (int j = 0; j < 4; ++j) {
                     const CEffectModel& crystal = *crystals[4 * group + j];
                     EXPECT_EQ(crystal.scaleTween.a.x, width) << "one girth a group";
                     EXPECT_NEAR(crystal.scaleTween.a.y, 14.4f, 1e-5f);
                     EXPECT_DOUBLE_EQ(crystal.lifetime, 0.8 - ice_burst_dt);
                     EXPECT_EQ(crystal.onEndData, 10) << "17 x 0.6";
                     if (j == 0)
                         continue;
                     const D3DXVECTOR3& v = out[3 * group + j - 1];
                     ice_burst_expect_near(crystal.start.position, centre + v * 0.7f, "satellite");
                     D3DXVECTOR3 lean(2 * v.x, 5, 2 * v.z);
                     D3DXVec3Normalize(&lean, &lean);
                     ice_burst_expect_near(crystal.axis, lean, "leaning out");
                 }
             }
             EXPECT_EQ(run.last().particles[2], 3 * 4 * 4) << "two swirl pairs a crystal";
             EXPECT_EQ(run.last().particles[5], 3 * 5) << "three glows and a heal cross a group";
         }},
        {"a_quarter_turn_advances_along_x_with_the_groups_along_minus_z", ice_wall(1.5707964f),
         long_frames(2, ice_burst_dt), [](const catalogue_run_t&) {
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 12u);
             ice_burst_expect_near(crystals[0]->start.position, ice_burst_point + D3DXVECTOR3(5.5f, 0, 0), "ahead");
             ice_burst_expect_near(crystals[4]->start.position, ice_burst_point + D3DXVECTOR3(5.5f, 0, -5.5f),
                                   "side");
         }},
        ice_burst_pattern_case(336, 5, false),
        ice_burst_pattern_case(337, 9, true),
        {"the_burst_shatters_between_0_72_and_0_8_seconds_the_later_crystals_first",
         by_request(ice_burst_request(337)), steady_frames(54, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[46].models, 9);
             // At 0.766 s the crystals of lives 0.72 to 0.76 (the last five) are gone.
             EXPECT_EQ(run.frames[49].models, 4);
             EXPECT_EQ(run.frames[52].models, 0);
             for (int frame = 1; frame < 54; ++frame)
                 EXPECT_LE(run.frames[frame].models, run.frames[frame - 1].models) << frame;
             EXPECT_GT(ice_burst_particles_of_kind<CTriangle>(5), 0) << "shards";
         }},
        {"a_count_beyond_nine_raises_nine", by_spawn([] { efEffect::SpawnIceCrystalBurst(ice_burst_point, 40, 3, 0); }),
         long_frames(1, ice_burst_dt), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().models, 9); }},
        {"a_count_below_one_raises_none",
         by_spawn([] { efEffect::SpawnIceCrystalBurst(ice_burst_point, -2, 3, 0); }), long_frames(1, ice_burst_dt),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0);
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_crystal_whose_mesh_is_refused_keeps_its_companions",
         [] {
             platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 0;
             efEffect::SpawnIceCrystalBurst(ice_burst_point, 1, 3, 0);
             return static_cast<CEffect*>(nullptr);
         },
         long_frames(1, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0) << "deleted";
             EXPECT_EQ(run.last().particles[2], 4);
             EXPECT_EQ(run.last().particles[5], 5);
         }},
        {"id_655_drops_five_crystals_onto_their_spots", by_request(ice_burst_request(655)),
         long_frames(1, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, ice_falling_sounds(true));
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 5u);
             for (std::size_t i = 0; i < 5; ++i) {
                 const CEffectModel& crystal = *crystals[i];
                 const D3DXVECTOR3 foot = crystal.positionTween.a;
                 const float lift = crystal.start.position.y - foot.y;
                 EXPECT_EQ(crystal.start.position.x, foot.x);
                 EXPECT_EQ(crystal.start.position.z, foot.z);
                 EXPECT_EQ(foot.y, ice_burst_point.y) << i;
                 const float k = i == 0 ? 1.4f : 0.8f;
                 EXPECT_NEAR(crystal.scaleTween.a.y, 6.0f * k, 1e-5f) << "12 x 3 / 6 x k";
                 EXPECT_GE(crystal.scaleTween.a.x, 2.0f * k * 0.9f - 1e-5f);
                 EXPECT_LE(crystal.scaleTween.a.x, 2.0f * k * 1.1f + 1e-5f);
                 EXPECT_EQ(crystal.start.scale, D3DXVECTOR3(0, 0, 0)) << "grows from nothing";
                 EXPECT_FALSE(crystal.aimAxis);
                 EXPECT_GE(crystal.start.spin, 0.0f);
                 EXPECT_LT(crystal.start.spin, 6.2831855f);
                 EXPECT_NEAR(crystal.lifetime, 1.6 - 0.1 * double(i), 1e-12);
                 EXPECT_EQ(crystal.onEndData, 8);
                 if (i == 0) {
                     EXPECT_EQ(foot, ice_burst_point);
                     EXPECT_EQ(lift, 20.0f);
                     continue;
                 }
                 EXPECT_GE(lift, 14.0f);
                 EXPECT_LE(lift, 18.0f);
                 const float across = (foot.x - ice_burst_point.x) * (i % 2 == 1 ? -1.0f : 1.0f);
                 EXPECT_GE(across, 0.7f * 3 - 1e-4f) << "odd ones left, even ones right";
                 EXPECT_LE(across, 1.2f * 3 + 1e-4f);
                 EXPECT_LE(std::fabs(foot.z - ice_burst_point.z), 3.0f + 1e-4f);
             }
             // Everything around the crystals waits for their landing.
             for (const std::size_t group : {2u, 5u})
                 if (const CVertexMgr* batch = VertexMgrTable[group])
                     for (const CBillboard* particle : batch->particles)
                         if (particle)
                             EXPECT_LT(particle->age, 0.0) << group;
         }},
        {"falling_crystals_land_at_half_their_life_and_shatter_from_1_2_to_1_6_seconds",
         by_request(ice_burst_request(654)), steady_frames(106, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, ice_falling_sounds(false));
             EXPECT_EQ(run.frames[76].models, 5);
             EXPECT_EQ(run.frames[104].models, 0);
             EXPECT_GT(ice_burst_particles_of_kind<CTriangle>(5), 0) << "shards";
             EXPECT_GT(ice_burst_particles_of_kind<CBBAfter>(5), 0) << "sparkles";
         }},
        {"the_middle_crystal_is_down_after_0_8_seconds",
         by_spawn([] { efEffect::SpawnFallingIceCrystals(ice_burst_point, 3, 0); }), steady_frames(53, ice_burst_dt),
         [](const catalogue_run_t&) {
             const auto crystals = registered_models();
             ASSERT_EQ(crystals.size(), 5u);
             ice_burst_expect_near(crystals[0]->position, ice_burst_point, "landed by 0.81 s");
         }},
        {"the_middle_crystal_falls_faster_and_faster",
         by_spawn([] { efEffect::SpawnFallingIceCrystals(ice_burst_point, 3, 0); }), steady_frames(26, ice_burst_dt),
         [](const catalogue_run_t&) {
             // 25/64 s of its 1.6 s: (2 x 0.244)² of the 20 fallen.
             const double share = 25.0 / 64.0 / 1.6;
             EXPECT_NEAR(registered_models().at(0)->position.y, ice_burst_point.y + 20.0 * (1 - 4 * share * share),
                         1e-3);
         }},
        {"below_six_seventeenths_the_falling_crystals_burst_into_shards_only",
         by_request(ice_burst_request(654, 0.34f)), steady_frames(106, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0);
             EXPECT_GT(ice_burst_particles_of_kind<CTriangle>(5), 0);
             EXPECT_EQ(ice_burst_particles_of_kind<CBBAfter>(5), 0);
         }},
        {"id_656_drops_its_sets_over_the_disc_of_radius_18_scale", by_request(ice_burst_request(656, 1.0f)),
         long_frames(1, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 120) << "24 sets of five";
             float farthest = 0;
             int middles = 0;
             for (const CEffectModel* crystal : registered_models()) {
                 const D3DXVECTOR3 foot = crystal->positionTween.a;
                 if (crystal->start.position.y - foot.y != 20.0f)
                     continue;
                 ++middles;
                 EXPECT_NEAR(crystal->scaleTween.a.y, 5.6f, 1e-5f) << "sets at twice the scale";
                 const float reach = std::hypot(foot.x - ice_burst_point.x, foot.z - ice_burst_point.z);
                 EXPECT_LE(reach, 18.0f + 1e-4f);
                 farthest = std::max(farthest, reach);
             }
             EXPECT_EQ(middles, 24);
             EXPECT_GT(farthest, 9.0f) << "spread over the disc, not its middle";
         }},
        {"id_673_makes_two_ice_balls", by_request(ice_burst_request(673, 2.0f)), long_frames(1, ice_burst_dt),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef051 after 0.1 at 100", "ef095 after 1 at 100"}));
             const auto balls = registered_models();
             ASSERT_EQ(balls.size(), 2u);
             for (const CEffectModel* ball : balls) {
                 EXPECT_EQ(ball->start.position, ice_burst_point);
                 EXPECT_EQ(ball->start.scale, D3DXVECTOR3(0, 0, 0));
                 EXPECT_EQ(ball->start.uvRect, D3DXVECTOR4(0, 0, 3, 3));
                 EXPECT_TRUE(TweenKeeps(ball->uvTween)) << "no creep";
                 EXPECT_FALSE(ball->aimAxis);
                 for (const float extent : {ball->scaleTween.a.x, ball->scaleTween.a.y}) {
                     EXPECT_GE(extent, 1.8f - 1e-5f);
                     EXPECT_LE(extent, 2.2f + 1e-5f);
                 }
                 EXPECT_DOUBLE_EQ(ball->lifetime, 1.0);
                 EXPECT_EQ(ball->onEndData, 4) << "2 x scale";
             }
             EXPECT_EQ(run.last().particles[5], 2 * (2 + 2 * 2)) << "two glows and two heal crosses a pass";
         }},
        {"the_ice_balls_shatter_at_1_second", by_request(ice_burst_request(673, 2.0f)),
         steady_frames(66, ice_burst_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[63].models, 2);
             EXPECT_EQ(run.frames[64].models, 0);
             EXPECT_GT(ice_burst_particles_of_kind<CTriangle>(5), 0);
         }},
    };
}

class IceCrystalBurstCases : public CatalogueCaseTest {};
TEST_P(IceCrystalBurstCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, IceCrystalBurstCases, testing::ValuesIn(ice_crystal_burst_cases()), case_name);

} // namespace
} // namespace orvane::test
