// Thrown projectiles: the path at known fractions with and without an arc, the spin counts, the
// pose along the flight, and through the kit the bursts, the rest at the target, the launch
// sounds, one trail group a frame and the degenerate throws (no flight time, a start on the
// target).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/projectiles/projectile.h"
#include "effect/registry/frame_loops.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

void expect_near3(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

bool finite_matrix(const D3DXMATRIX& m)
{
    const float* values = &m._11;
    return std::all_of(values, values + 16, [](float v) { return std::isfinite(v); });
}

TEST(FlightPath, PointsAtKnownFractions)
{
    struct point_case_t {
        float apexHeight, t;
        D3DXVECTOR3 expected;
    };
    const point_case_t cases[] = {
        {2, 0, {0, 0, 0}},      {2, 0.25f, {2, 1.5f, 0}}, {2, 0.5f, {4, 2, 0}}, {2, 0.75f, {6, 1.5f, 0}},
        {2, 1, {8, 0, 0}},      {0, 0.25f, {2, 0, 0}},    {0, 0.5f, {4, 0, 0}}, {0, 1, {8, 0, 0}},
    };
    for (const point_case_t& c : cases) {
        const efEffect::flight_path_t path{{0, 0, 0}, {4, c.apexHeight, 0}, {8, 0, 0}};
        SCOPED_TRACE(testing::Message() << "height " << c.apexHeight << " at " << c.t);
        expect_near3(path.point(c.t), c.expected);
    }
    const efEffect::flight_path_t straight{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
    expect_near3(straight.direction(0.3f), {1, 0, 0});
    const efEffect::flight_path_t arc{{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};
    EXPECT_GT(arc.direction(0.1f).y, 0.0f) << "rising before the apex";
    EXPECT_LT(arc.direction(0.9f).y, 0.0f) << "falling after it";
}

TEST(FlightPath, SpinIsWholeHalfTurns)
{
    EXPECT_EQ(efEffect::projectile_pose(0, 1, 0.5).halfTurns, 32u) << "16 turns of an arrow";
    EXPECT_EQ(efEffect::projectile_pose(4, 1, 0.5).halfTurns, 8u) << "4 turns of a shuriken";
    EXPECT_EQ(efEffect::projectile_pose(0, 1, 1.0 / 65).halfTurns, 0u);
    EXPECT_EQ(efEffect::projectile_pose(0, 1, -1.0).halfTurns, 0u);
    EXPECT_FALSE(efEffect::projectile_pose(4, 1, 1).yAlongFlight);
    EXPECT_EQ(efEffect::projectile_pose(5, 1, 1).noseOffset, 2.5f);
}

TEST(FlightPath, TheNoseLeadsAlongTheFlightAndShrinksToAFifth)
{
    const efEffect::flight_path_t path{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
    const efEffect::flight_pose_t arrow = efEffect::projectile_pose(0, 2, 0.5);
    D3DXVECTOR3 origin(0, 0, 0), placed;
    D3DXMATRIX start = efEffect::flight_matrix(path, arrow, 0);
    D3DXVec3TransformCoord(&placed, &origin, &start);
    expect_near3(placed, {6, 0, 0});
    D3DXMATRIX end = efEffect::flight_matrix(path, arrow, 1);
    D3DXVec3TransformCoord(&placed, &origin, &end);
    expect_near3(placed, {8 + 1.2f, 0, 0});
}

TEST(FlightPath, AThrowOntoItsOwnStartLeavesTheModelUnturned)
{
    const efEffect::flight_path_t still{{1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    expect_near3(still.direction(0.5f), {0, 0, 0});
    for (std::int32_t kind : {0, 4}) {
        const D3DXMATRIX m = efEffect::flight_matrix(still, efEffect::projectile_pose(kind, 1, 0.0), 0.5f);
        ASSERT_TRUE(finite_matrix(m)) << kind;
        EXPECT_NEAR(m._22, 1.0f, 1e-5f) << "no turn";
        EXPECT_NEAR(m._41, 1.0f, 1e-5f);
    }
    // Straight up: the shuriken's level axis has no ground part and falls back.
    const efEffect::flight_path_t up{{0, 0, 0}, {0, 4, 0}, {0, 8, 0}};
    EXPECT_TRUE(finite_matrix(efEffect::flight_matrix(up, efEffect::projectile_pose(4, 1, 1), 0.3f)));
}

catalogue_start_t thrown(std::int32_t kind, double flightTime, D3DXVECTOR3 end = {8, 0, 0})
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CProjectile(kind, {0, 0, 0}, (end * 0.5f) + D3DXVECTOR3(0, 1, 0),
                                                               end, 1.0f, flightTime));
    };
}

std::vector<catalogue_case_t> projectile_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"a_bursting_arrow_ends_in_its_arrival_frame", thrown(2, 0.5), steady_frames(40),
         [](const catalogue_run_t& run) {
             // Frame i has run i / 60 s: the arrival frame is the 30th (up to one rounding).
             EXPECT_NEAR(run.last_listed_frame(), 29, 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "ef037", "ef803"}));
             EXPECT_EQ(run.last().particles[5], 1 + 24 + 4)
                 << "the ground ring, the sparkle and the fireball's one burst of puffs";
             EXPECT_EQ(run.last().lights, 1) << "the sparkle's light";
         }},
        {"an_arrow_rests_at_the_target_a_fifth_of_a_second", thrown(0, 0.5), steady_frames(60),
         [](const catalogue_run_t& run) {
             EXPECT_NEAR(run.last_listed_frame(), 41, 1);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"a_picture_bursts_with_its_two_sounds", thrown(7, 0.1), steady_frames(10),
         [](const catalogue_run_t& run) {
             EXPECT_NEAR(run.last_listed_frame(), 5, 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061"}));
             EXPECT_EQ(run.last().all_particles(), 0) << "its sprite is its own";
         }},
        {"no_flight_time_bursts_in_the_first_update", thrown(2, 0.0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef803"}));
         }},
        {"the_magic_arrow_sounds_at_launch_and_trails_once_a_long_frame", thrown(1, 1.0), long_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 0) << "nothing in the first update";
             EXPECT_EQ(run.frames[1].particles[5], 3) << "one glow and two sparks for twelve ticks";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933", "ef037"}));
         }},
        {"the_magic_arrow_trails_every_frame_that_ticks", thrown(1, 1.0), steady_frames(6),
         [](const catalogue_run_t& run) {
             // By 5/60 s the 0.02 s ticks at 1, 2, 3 and 4 have fallen into four frames.
             EXPECT_EQ(run.last().particles[5], 3 * 4);
         }},
    };
    // The kunai, the throwing star, the rock and the thrown pictures that do not burst rest at the
    // target a fifth of a second after their half-second flight, silent.
    for (std::int32_t kind : {3, 4, 5, 6, 8, 9})
        cases.push_back({"kind_" + std::to_string(kind) + "_rests_at_the_target_a_fifth_of_a_second", thrown(kind, 0.5),
                         steady_frames(60), [](const catalogue_run_t& run) {
                             EXPECT_NEAR(run.last_listed_frame(), 41, 1);
                             EXPECT_TRUE(run.sounds.empty());
                         }});
    return cases;
}

class ProjectileCases : public CatalogueCaseTest {};
TEST_P(ProjectileCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ProjectileCases, testing::ValuesIn(projectile_cases()), case_name);

class ProjectileKitTest : public CatalogueKitTest {};

TEST_F(ProjectileKitTest, NoFlightTimeOrAStartOnTheTargetPutsTheArrowOnTheTargetWithoutNaN)
{
    for (double flightTime : {0.0, 0.5}) {
        auto* arrow = new efEffect::CProjectile(0, {5, 0, 5}, {5, 0, 5}, {5, 0, 5}, 1.0f, flightTime);
        const catalogue_run_t ran = run([arrow] { return static_cast<CEffect*>(arrow); }, zero_frames(1));
        ASSERT_TRUE(ran.last().started_listed);
        ASSERT_TRUE(finite_matrix(arrow->world_matrix()));
        EXPECT_NEAR(arrow->world_matrix()._41, 5.0f, 1e-5f);
        // Unturned, the nose shifts straight up: all of it at launch, a fifth on arrival.
        EXPECT_NEAR(arrow->world_matrix()._42, flightTime > 0 ? 3.0f : 0.6f, 1e-5f);
        ClearEffects();
    }
}

TEST_F(ProjectileKitTest, AScaleOfZeroOrBelowKeepsTheObjectOnItsPathWithoutNaN)
{
    for (float scale : {0.0f, -2.0f}) {
        SCOPED_TRACE(scale);
        auto* arrow = new efEffect::CProjectile(0, {0, 0, 0}, {4, 1, 0}, {8, 0, 0}, scale, 0.5);
        run([arrow] { return static_cast<CEffect*>(arrow); }, steady_frames(16)); // 0.25 s flown
        ASSERT_TRUE(finite_matrix(arrow->world_matrix()));
        if (scale == 0.0f) {
            // Halfway it stands on the apex; a zero scale leaves no nose shift.
            EXPECT_NEAR(arrow->world_matrix()._41, 4.0f, 1e-4f);
            EXPECT_NEAR(arrow->world_matrix()._42, 1.0f, 1e-4f);
        }
        ClearEffects();
    }
}

} // namespace
} // namespace orvane::test
