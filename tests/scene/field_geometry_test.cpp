// The field's geometry helpers against answers worked out from the geometry itself.
#include "d3d_app_fixture.h"
#include "scene/field/field_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

using scene::ClosestPointsOnLines;
using scene::IsPointInTriangleXZ;
using scene::YawOfVector;

TEST(FieldGeometry, APointOnTheGroundIsInATriangleUpToItsEdges)
{
    const D3DXVECTOR3 a(0, 5, 0), b(4, -2, 0), c(0, 0, 4);
    struct case_t {
        D3DXVECTOR3 p;
        bool inside;
    };
    const case_t cases[] = {
        {{1, 0, 1}, true},      {{1, 99, 1}, true},  // height does not count
        {{2, 0, 0}, true},      {{0, 0, 2}, true},   // on edges
        {{2, 0, 2}, true},      {{0, 0, 0}, true},   // on the long edge, a corner
        {{2.1f, 0, 2}, false},  {{-0.1f, 0, 1}, false}, {{1, 0, -0.1f}, false},
    };
    for (const case_t& c_ : cases)
        EXPECT_EQ(IsPointInTriangleXZ(c_.p, a, b, c), c_.inside) << c_.p.x << " " << c_.p.z;
    EXPECT_FALSE(IsPointInTriangleXZ(D3DXVECTOR3(1, 0, 1), a, a, c)) << "a triangle without area";
}

TEST(FieldGeometry, YawRunsFromPlusXTowardPlusZ)
{
    const double pi = std::numbers::pi;
    const std::pair<D3DXVECTOR3, double> cases[] = {
        {{1, 0, 0}, 0},           {{0, 0, 1}, pi / 2},          {{-1, 0, 0}, pi},
        {{0, 0, -1}, 3 * pi / 2}, {{1, 7, 1}, pi / 4},          {{-1, 0, 1}, 3 * pi / 4},
        {{-1, 0, -1}, 5 * pi / 4}, {{1, 0, -1}, 7 * pi / 4},    {{0, 3, 0}, 0},
    };
    for (const auto& [v, yaw] : cases) {
        const double got = YawOfVector(v);
        EXPECT_NEAR(got, yaw, 1e-6) << v.x << " " << v.z;
        EXPECT_GE(got, 0.0);
        EXPECT_LT(got, 2 * pi);
    }
}

// The distance from a point to a line, from the geometry.
float distance_to_line(const D3DXVECTOR3& p, const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 cross;
    const D3DXVECTOR3 ab = b - a, ap = p - a;
    D3DXVec3Cross(&cross, &ab, &ap);
    return D3DXVec3Length(&cross) / D3DXVec3Length(&ab);
}

TEST(FieldGeometry, SkewLinesMeetAtTheirCommonPerpendicular)
{
    // The x axis at height 0 and a line along z at height 2 through x = 3: the common
    // perpendicular joins (3, 0, 0) and (3, 2, 0).
    D3DXVECTOR3 on_first, on_second;
    float s = 0, t = 0;
    EXPECT_EQ(ClosestPointsOnLines(&on_first, &on_second, &s, &t, D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(2, 0, 0),
                                   D3DXVECTOR3(3, 2, -4), D3DXVECTOR3(3, 2, 4)),
              1);
    EXPECT_NEAR(on_first.x, 3, 1e-5f);
    EXPECT_NEAR(on_first.y, 0, 1e-5f);
    EXPECT_NEAR(on_second.z, 0, 1e-5f);
    EXPECT_NEAR(on_second.y, 2, 1e-5f);
    EXPECT_NEAR(s, 1.5f, 1e-5f);
    EXPECT_NEAR(t, 0.5f, 1e-5f);
}

TEST(FieldGeometry, ParallelLinesGiveTheFootOfEachStartOnTheOther)
{
    const D3DXVECTOR3 p1(1, 0, 0), p2(5, 0, 0), q1(3, 2, 0), q2(4, 2, 0);
    D3DXVECTOR3 on_first, on_second;
    float s = 0, t = 0;
    EXPECT_EQ(ClosestPointsOnLines(&on_first, &on_second, &s, &t, p1, p2, q1, q2), 0) << "parallel";
    // The foot of q1 on the first line is (3, 0, 0); the foot of p1 on the second is (1, 2, 0).
    EXPECT_NEAR(on_first.x, 3, 1e-5f);
    EXPECT_NEAR(on_second.x, 1, 1e-5f);
    EXPECT_NEAR(distance_to_line(on_second, q1, q2), 0, 1e-5f);
    const D3DXVECTOR3 gap = on_first - q1;
    EXPECT_NEAR(D3DXVec3Length(&gap), 2, 1e-5f) << "straight across";
}

TEST_F(d3d_app_test, TheRayThroughTheViewportCentreRunsAlongTheView)
{
    const D3DXVECTOR3 eye(2, 3, -4), look_at(5, 1, 6);
    D3D_SetCamera(eye, look_at, D3DXVECTOR3(0, 1, 0));
    D3D_SetPerspective(0.8f, 640.0f / 480.0f, 1, 100);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    D3DXVECTOR3 origin, direction;
    ASSERT_EQ(scene::ScreenToRay(320, 240, nullptr, &origin, &direction), 1);
    EXPECT_NEAR(origin.x, eye.x, 1e-4f);
    EXPECT_NEAR(origin.y, eye.y, 1e-4f);
    EXPECT_NEAR(origin.z, eye.z, 1e-4f);
    D3DXVECTOR3 view = look_at - eye, along;
    D3DXVec3Normalize(&view, &view);
    D3DXVec3Normalize(&along, &direction);
    EXPECT_NEAR(D3DXVec3Dot(&along, &view), 1.0f, 1e-5f);

    // The corner's ray projects back onto the corner.
    ASSERT_EQ(scene::ScreenToRay(0, 0, nullptr, &origin, &direction), 1);
    const D3DXVECTOR3 ahead = origin + direction * 10;
    D3DXVECTOR3 screen;
    const D3DApp& app = *D3D_GetApp();
    D3DXVec3Project(&screen, &ahead, &app.viewport, &app.projection, &app.view, nullptr);
    EXPECT_NEAR(screen.x, 0, 1e-2f);
    EXPECT_NEAR(screen.y, 0, 1e-2f);

    // A world that flattens everything has no inverse: no ray, the outputs untouched.
    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 1, 0, 1);
    D3D_SetTransform(D3DTS_WORLD, &flat);
    D3DXVECTOR3 kept(7, 7, 7), kept_direction(8, 8, 8);
    EXPECT_EQ(scene::ScreenToRay(320, 240, nullptr, &kept, &kept_direction), 0);
    EXPECT_EQ(kept, D3DXVECTOR3(7, 7, 7));
    EXPECT_EQ(kept_direction, D3DXVECTOR3(8, 8, 8));
}

} // namespace
} // namespace orvane::test
