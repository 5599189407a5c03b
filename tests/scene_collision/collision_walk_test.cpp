#include "collision_fixture.h"

#include <cmath>

namespace orvane::test {
namespace {

using scene::CCollision;
using scene::SWalkState;

constexpr float radius = 0.1f;

// A 4 x 4 room of one cell, and the L of three 2 x 2 cells whose inside corner is at (2, 2).
class WalkTest : public CollisionTest {
protected:
    SWalkState placed_at(CCollision* on, D3DXVECTOR3 at)
    {
        SWalkState body(at, radius, 4.0f);
        EXPECT_GE(on->Place(&body, &at), 0);
        return body;
    }
    SWalkState walked(CCollision* on, D3DXVECTOR3 from, D3DXVECTOR3 by)
    {
        SWalkState body = placed_at(on, from);
        on->Move(&body, &by);
        return body;
    }
};

void expect_near(const D3DXVECTOR3& got, const D3DXVECTOR3& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(got.x, expected.x, tolerance) << what;
    EXPECT_NEAR(got.y, expected.y, tolerance) << what;
    EXPECT_NEAR(got.z, expected.z, tolerance) << what;
}

TEST(WalkSteps, LongMovesAreCutIntoStepsOfNineTenthsOfTheRadius)
{
    const auto plan = scene::plan_walk_steps(1.0f, 0.1f);
    EXPECT_EQ(plan.steps, 11);
    EXPECT_FLOAT_EQ(plan.step, 0.09f);
    EXPECT_NEAR(plan.remainder, 0.01f, 1e-5f);
    EXPECT_EQ(scene::plan_walk_steps(0.08f, 0.1f).steps, 0);  // one step of the whole way
    EXPECT_EQ(scene::plan_walk_steps(0.5f, 0.0f).steps, 0);   // no radius, no cutting
    EXPECT_EQ(scene::plan_walk_steps(0.0f, 0.1f).steps, 0);
}

TEST_F(WalkTest, PlacingPutsTheBodyOnItsFloorOrInsideTheNearestEdge)
{
    CCollision* room = load("room", floor_cells_source({{0, 0}}, 4.0f));
    ASSERT_NE(room, nullptr);
    struct case_t {
        const char* what;
        D3DXVECTOR3 at, expected;
    };
    const case_t cases[] = {
        {"above the floor: down onto its plane", {1.5f, 3.0f, 2.5f}, {1.5f, 0.0f, 2.5f}},
        {"below the floor: up onto it", {1.5f, -2.0f, 2.5f}, {1.5f, 0.0f, 2.5f}},
        {"beyond an edge: inside it by the radius", {6.0f, 0.0f, 2.0f}, {4.0f - radius, 0.0f, 2.0f}},
        {"inside but too near an edge: pushed off it", {0.05f, 0.0f, 2.0f}, {radius, 0.0f, 2.0f}},
    };
    for (const case_t& c : cases) {
        SWalkState body(c.at, radius, 4.0f);
        const D3DXVECTOR3 at = c.at;
        const int face = room->Place(&body, &at);
        EXPECT_GE(face, 0) << c.what;
        EXPECT_EQ(body.faces[0], face) << c.what;
        expect_near(body.position, c.expected, 1e-4f, c.what);
        EXPECT_EQ(body.ground_point, body.position) << c.what;
    }
}

TEST_F(WalkTest, WallsStopAndSlideTheBody)
{
    CCollision* room = load("room", floor_cells_source({{0, 0}}, 4.0f));
    ASSERT_NE(room, nullptr);

    // Straight into the wall at x = 4: stopped the radius away, the wall named in the state.
    const SWalkState straight = walked(room, {2, 0, 2}, {3, 0, 0});
    expect_near(straight.position, {4 - radius, 0, 2}, 1e-4f, "straight");
    ASSERT_GE(straight.faces[4], 0);
    const auto& indices = room->indices();
    const int face = straight.faces[4], edge = straight.faces[5];
    EXPECT_EQ(room->positions()[indices[face * 3 + edge]].x, 4.0f);
    EXPECT_EQ(room->positions()[indices[face * 3 + (edge + 1) % 3]].x, 4.0f);

    // At a slant: the part along the wall is kept.
    const SWalkState slanted = walked(room, {2, 0, 1}, {3, 0, 1});
    expect_near(slanted.position, {4 - radius, 0, 2}, 1e-3f, "slanted");
    EXPECT_GE(slanted.faces[4], 0);

    // Free walking names no wall.
    const SWalkState free = walked(room, {1, 0, 1}, {1, 0, 1});
    expect_near(free.position, {2, 0, 2}, 1e-4f, "free");
    EXPECT_EQ(free.faces[4], -1);
    EXPECT_EQ(free.faces[5], -1);

    // Standing still stays where it is.
    const SWalkState still = walked(room, {1, 0, 3}, {0, 0, 0});
    expect_near(still.position, {1, 0, 3}, 0.0f, "still");
}

TEST_F(WalkTest, AnInnerCornerStopsTheBodyOnItsBisector)
{
    CCollision* room = load("room", floor_cells_source({{0, 0}}, 4.0f));
    ASSERT_NE(room, nullptr);
    // Diagonally into the far corner: both walls hold the body at the radius from each.
    const SWalkState cornered = walked(room, {2, 0, 2}, {3, 0, 3});
    expect_near(cornered.position, {4 - radius, 0, 4 - radius}, 1e-3f, "diagonal");
}

TEST_F(WalkTest, AnObtuseInnerCornerPushesTheBodyOnAlongTheWallItFollows)
{
    // A room cut at its top right by a wall at 45 degrees: the inner corner at (4, 2) opens to 135
    // degrees. A body just below it walking straight at the wall x = 4 would end nearer the slanted
    // wall than its radius: it is stopped where the two walls' offsets cross and pushed 0.17 on
    // along the wall x = 4, the one edge its heading does not run against.
    const std::string source = "frame Top\nmesh Room\nmaterial floor 1 1 1 1\n"
                               "vertex 0 0 0\nvertex 0 0 4\nvertex 2 0 4\nvertex 4 0 2\nvertex 4 0 0\n"
                               "face 0 0 1 2\nface 0 0 2 3\nface 0 0 3 4\n";
    CCollision* room = load("cut", source);
    ASSERT_NE(room, nullptr);
    SWalkState body = placed_at(room, {3.88f, 0, 1.97f});
    expect_near(body.position, {3.88f, 0, 1.97f}, 1e-5f, "placed");
    const D3DXVECTOR3 step(0.08f, 0, 0);
    room->Move(&body, &step);
    const float crossing_z = 6.0f - radius * std::sqrt(2.0f) - (4.0f - radius);
    expect_near(body.position, {4 - radius, 0, crossing_z - 0.17f}, 1e-4f, "pushed");
    EXPECT_GE(body.faces[4], 0);
}

TEST_F(WalkTest, AnOutwardCornerIsRoundedAtTheRadius)
{
    CCollision* ell = load("ell", floor_cells_source({{0, 0}, {1, 0}, {0, 1}}, 2.0f));
    ASSERT_NE(ell, nullptr);
    const D3DXVECTOR3 corner(2, 0, 2);
    // Walk along the lower arm toward -x just below the corner's row, past the corner: the body
    // never comes nearer the corner than its radius.
    SWalkState body = placed_at(ell, {3.5f, 0, 1.95f});
    float nearest = 1e9f;
    for (int i = 0; i < 40; ++i) {
        const D3DXVECTOR3 step(-0.05f, 0, 0.02f);
        ell->Move(&body, &step);
        const D3DXVECTOR3 gap = body.position - corner;
        nearest = std::fmin(nearest, std::sqrt(gap.x * gap.x + gap.z * gap.z));
    }
    EXPECT_GE(nearest, radius - 1e-4f);
    EXPECT_LT(nearest, radius + 0.05f);
    // It has gone round into the upper arm.
    EXPECT_LT(body.position.x, 2.0f);
    EXPECT_GE(body.faces[0], 0);
}

} // namespace
} // namespace orvane::test
