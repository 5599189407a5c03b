// The spots around a followed actor: the spot vector and its inverse, the bogey's spot, the
// grid point behind a unit's cell, and a puppet snapped to it.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/links/bogey_spot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float spot_pi = std::numbers::pi_v<float>;
constexpr float spot_nan = std::numeric_limits<float>::quiet_NaN();

// The vector of a spot from its definition: +z by the distance, turned by the pitch about x
// (y = -d sin p), then by the yaw about y.
D3DXVECTOR3 expected_vector(float yaw, float pitch, float distance)
{
    return {distance * std::cos(pitch) * std::sin(yaw), -distance * std::sin(pitch),
            distance * std::cos(pitch) * std::cos(yaw)};
}

TEST(BogeySpot, SpotVectorsAndTheirInverseOverATableOfAngles)
{
    const struct {
        float yaw, pitch, distance;
    } rows[] = {{0.0f, 0.0f, 3.75f},         {spot_pi / 2, 0.0f, 2.0f}, {-3.0f, 0.0f, 1.0f},
                {1.0f, 0.5f, 4.0f},          {2.5f, -1.2f, 0.5f},       {-spot_pi / 4, spot_pi / 3, 10.0f},
                {3.1f, -0.01f, 3.75f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.yaw << " " << row.pitch << " " << row.distance);
        const D3DXVECTOR3 v = Interface::spot_vector({row.yaw, row.pitch, row.distance});
        const D3DXVECTOR3 want = expected_vector(row.yaw, row.pitch, row.distance);
        EXPECT_NEAR(v.x, want.x, 1e-5f);
        EXPECT_NEAR(v.y, want.y, 1e-5f);
        EXPECT_NEAR(v.z, want.z, 1e-5f);
        const Interface::spot_t back = Interface::spot_of_vector(v);
        EXPECT_NEAR(back.yaw, row.yaw, 1e-5f);
        EXPECT_NEAR(back.pitch, row.pitch, 1e-5f);
        EXPECT_NEAR(back.distance, row.distance, 1e-5f);
    }
}

TEST(BogeySpot, AZeroVectorLooksStraightDown)
{
    const Interface::spot_t spot = Interface::spot_of_vector({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(spot.distance, 0.0f);
    EXPECT_FLOAT_EQ(spot.pitch, spot_pi / 2);
    EXPECT_EQ(spot.yaw, 0.0f);
}

TEST(BogeySpot, TheBogeyStandsBehindOnTheRightOrWithTheFlagOnTheLeft)
{
    for (const float yaw : {0.0f, 1.0f, -2.5f}) {
        EXPECT_EQ(Interface::bogey_spot(yaw, false), (Interface::spot_t{yaw + 2.3736477f, 0.0f, 3.75f}));
        EXPECT_EQ(Interface::bogey_spot(yaw, true), (Interface::spot_t{yaw + 3.9095376f, 0.0f, 3.75f}));
    }
}

TEST(BogeySpot, ASpotApproachesItsTargetTheShortWayAndSnapsWhenClose)
{
    // Each part moves by its difference x dt / 0.1, the yaw's difference taken the short way
    // round; within 0.1 degree (yaw) or 0.001 (pitch, distance) it lands on the target.
    const struct {
        Interface::spot_t from, to;
        double dt;
        Interface::spot_t want;
    } rows[] = {
        {{0.0f, 0.0f, 3.75f}, {1.0f, 0.5f, 2.75f}, 0.05, {0.5f, 0.25f, 3.25f}},
        {{3.0f, 0.0f, 3.75f}, {-3.0f, 0.0f, 3.75f}, 0.05,
         {3.0f + (2.0f * spot_pi - 6.0f) * 0.5f, 0.0f, 3.75f}}, // across +-pi, not back through 0
        {{-3.0f, 0.0f, 3.75f}, {3.0f, 0.0f, 3.75f}, 0.025, {-3.0f - (2.0f * spot_pi - 6.0f) * 0.25f, 0.0f, 3.75f}},
        {{0.0f, 0.0f, 3.75f}, {7.0f * spot_pi - 1.0f, 0.0f, 3.75f}, 0.05, {(spot_pi - 1.0f) * 0.5f, 0.0f, 3.75f}},
        {{1.0f, 0.2f, 3.0f}, {1.0f + 0.0017f, 0.2f + 0.0009f, 3.0f - 0.001f}, 0.01,
         {1.0f + 0.0017f, 0.2f + 0.0009f, 3.0f - 0.001f}},   // all within their snaps
        {{0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 2.0f}, 0.3, {1.5f, 0.0f, 4.0f}}, // a long frame passes the target
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from.yaw << " -> " << row.to.yaw << " dt " << row.dt);
        const Interface::spot_t got = Interface::approach_spot(row.from, row.to, row.dt);
        EXPECT_NEAR(got.yaw, row.want.yaw, 1e-5f);
        EXPECT_NEAR(got.pitch, row.want.pitch, 1e-6f);
        EXPECT_NEAR(got.distance, row.want.distance, 1e-6f);
    }
    // Snapped parts take the target exactly.
    const Interface::spot_t near{1.0f, 0.2f, 3.0f};
    const Interface::spot_t target{1.001f, 0.2005f, 3.0005f};
    EXPECT_EQ(Interface::approach_spot(near, target, 0.01), target);
}

TEST(BogeySpot, TheFollowSpotIsBehindTheCellOnTheRightPerDirection)
{
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        SCOPED_TRACE(direction);
        // 3.75 world units at 136 degrees past the facing; world z runs against grid y.
        const float angle = float(direction) * 2.0f * spot_pi * 0.125f + 2.3736477f;
        const stratum::grid_point spot = Interface::follow_spot({6, 2}, direction);
        EXPECT_NEAR(spot.x, 6.0f + 3.75f * std::sin(angle) / 5.0f, 1e-5f);
        EXPECT_NEAR(spot.y, 2.0f - 3.75f * std::cos(angle) / 5.0f, 1e-5f);
    }
}

TEST(BogeySpot, NoDirectionOrNoCellGivesNaN)
{
    for (const std::int32_t direction : {8, 12, -1}) {
        const stratum::grid_point spot = Interface::follow_spot({6, 2}, direction);
        EXPECT_TRUE(std::isnan(spot.x) && std::isnan(spot.y)) << direction;
    }
    const stratum::grid_point half = Interface::follow_spot({stratum::unset_coord, 2}, 0);
    EXPECT_TRUE(std::isnan(half.x));
    EXPECT_FALSE(std::isnan(half.y));
}

using SnapPuppet = ActorTest;

// The world point of a grid point on the fixture's 20 x 10 floor.
D3DXVECTOR3 grid_to_world(stratum::grid_point point)
{
    return {(point.x - 20 * 0.5f) * 5.0f, 0.0f, (float(10 - 1) - point.y - 10 * 0.5f) * 5.0f};
}

void expect_puppet_at(const Interface::actor_t& actor, const D3DXVECTOR3& at)
{
    const float* base = actor.puppet->node_ptr->base_position;
    EXPECT_NEAR(base[0], at.x, 1e-4f);
    EXPECT_EQ(base[1], 0.0f);
    EXPECT_NEAR(base[2], at.z, 1e-4f);
}

TEST_F(SnapPuppet, TheFlagPlacesThePuppetBehindTheRoundedCellByItsNearestDirection)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'S', .number = 6, .flags = 0x08}});
    const auto actor = table->create_actor(record(1, 5));
    const struct {
        float yaw;
        std::int32_t direction;
    } rows_of_yaw[] = {{0.1f, 0},           {spot_pi / 2 - 0.2f, 2}, {-spot_pi / 4, 7},
                       {spot_pi * 1.125f, 4}, // half way between 4 and 5: to the even one
                       {7.0f * spot_pi, 4}};
    for (const auto& row : rows_of_yaw) {
        SCOPED_TRACE(row.yaw);
        actor->puppet->node_ptr->holder().direction = row.yaw + actor->facing_bias;
        actor->snap_puppet(true, 3.4f, 4.5f); // the cell (3, 4): 4.5 rounds to the even 4
        expect_puppet_at(*actor, grid_to_world(Interface::follow_spot({3, 4}, row.direction)));
    }
    // A fixed-facing row goes by the actor's facing, not its puppet's yaw.
    const auto fixed = table->create_actor(record(2, 6));
    fixed->facing = spot_pi / 2;
    fixed->puppet->node_ptr->holder().direction = 0.0f;
    fixed->snap_puppet(true, 7.0f, 1.0f);
    expect_puppet_at(*fixed, grid_to_world(Interface::follow_spot({7, 1}, 2)));
}

TEST_F(SnapPuppet, NoDirectionOrNoCellLeavesThePuppetWhereItIs)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    actor->snap_puppet(false, 2.0f, 3.0f);
    const D3DXVECTOR3 before = grid_to_world({2.0f, 3.0f});
    expect_puppet_at(*actor, before);
    actor->puppet->node_ptr->holder().direction = spot_nan;
    actor->snap_puppet(true, 3.0f, 4.0f);
    expect_puppet_at(*actor, before);
    actor->puppet->node_ptr->holder().direction = 0.0f;
    actor->snap_puppet(true, spot_nan, 4.0f);
    expect_puppet_at(*actor, before);
}

} // namespace
