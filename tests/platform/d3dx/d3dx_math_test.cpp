#include "platform/d3dx/d3dx_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float half_pi = 1.5707964f;

void expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    EXPECT_NEAR(actual.z, expected.z, 1e-6f);
}

D3DXVECTOR3 turned(const D3DXVECTOR3& v, const D3DXMATRIX& m)
{
    D3DXVECTOR3 out;
    D3DXVec3TransformNormal(&out, &v, &m);
    return out;
}

} // namespace

// Left-handed: a quarter turn about +Y takes +X to -Z, about +X takes +Y to +Z, about +Z takes
// +X to +Y.
TEST(D3dxMath, ElementaryRotationsAreLeftHandedRowVectorRotations)
{
    D3DXMATRIX m;
    expect_near(turned({1, 0, 0}, *D3DXMatrixRotationY(&m, half_pi)), {0, 0, -1});
    expect_near(turned({0, 1, 0}, *D3DXMatrixRotationX(&m, half_pi)), {0, 0, 1});
    expect_near(turned({1, 0, 0}, *D3DXMatrixRotationZ(&m, half_pi)), {0, 1, 0});
}

TEST(D3dxMath, RotationAxisNormalisesTheAxisAndMatchesTheElementaryRotations)
{
    struct case_t {
        D3DXVECTOR3 axis; // deliberately not unit length
        D3DXMATRIX* (*elementary)(D3DXMATRIX*, float);
    } cases[] = {{{5, 0, 0}, D3DXMatrixRotationX}, {{0, 2, 0}, D3DXMatrixRotationY}, {{0, 0, 0.5f}, D3DXMatrixRotationZ}};
    for (const auto& c : cases) {
        for (float angle : {0.3f, -1.2f, 2.9f}) {
            D3DXMATRIX about_axis, elementary;
            D3DXMatrixRotationAxis(&about_axis, &c.axis, angle);
            c.elementary(&elementary, angle);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column)
                    EXPECT_NEAR(about_axis(row, column), elementary(row, column), 1e-6f);
        }
    }
}

TEST(D3dxMath, ProductsApplyTheLeftMatrixFirst)
{
    D3DXMATRIX turn, move;
    D3DXMatrixRotationY(&turn, half_pi);
    D3DXMatrixTranslation(&move, 10, 0, 0);
    D3DXVECTOR3 point(1, 0, 0), out;
    D3DXMATRIX turn_then_move = turn * move;
    expect_near(*D3DXVec3TransformCoord(&out, &point, &turn_then_move), {10, 0, -1});
    D3DXMATRIX move_then_turn;
    D3DXMatrixMultiply(&move_then_turn, &move, &turn);
    expect_near(*D3DXVec3TransformCoord(&out, &point, &move_then_turn), {0, 0, -11});
    // TransformNormal ignores the translation.
    expect_near(turned(point, turn_then_move), {0, 0, -1});
    // Multiply may write into one of its inputs.
    D3DXMatrixMultiply(&turn, &turn, &move);
    EXPECT_EQ(turn, turn_then_move);
}

TEST(D3dxMath, TransformCoordDividesByW)
{
    D3DXMATRIX m;
    D3DXMatrixScaling(&m, 1, 1, 1);
    m._44 = 2;
    D3DXVECTOR3 point(2, 4, 6), out;
    expect_near(*D3DXVec3TransformCoord(&out, &point, &m), {1, 2, 3});
    D3DXVECTOR4 h;
    D3DXVec3Transform(&h, &point, &m);
    EXPECT_EQ(h, D3DXVECTOR4(2, 4, 6, 2));
}

TEST(D3dxMath, VectorHelpers)
{
    D3DXVECTOR3 x(1, 0, 0), y(0, 1, 0), out;
    EXPECT_EQ(*D3DXVec3Cross(&out, &x, &y), D3DXVECTOR3(0, 0, 1));
    D3DXVECTOR3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(D3DXVec3Length(&v), 5);
    EXPECT_FLOAT_EQ(D3DXVec3Dot(&v, &x), 3);
    expect_near(*D3DXVec3Normalize(&out, &v), {0.6f, 0, 0.8f});
    D3DXVECTOR3 zero;
    EXPECT_EQ(*D3DXVec3Normalize(&out, &zero), D3DXVECTOR3());
}

// The view puts the look-at point straight ahead (+z) at its distance, with +x to the right.
TEST(D3dxMath, LookAtLeftHanded)
{
    D3DXMATRIX view;
    const D3DXVECTOR3 eye{0, 100, -100}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXVECTOR3 out;
    D3DXVec3TransformCoord(&out, &at, &view);
    EXPECT_NEAR(out.x, 0.0f, 1e-4f);
    EXPECT_NEAR(out.y, 0.0f, 1e-4f);
    EXPECT_NEAR(out.z, std::sqrt(20000.0f), 1e-3f);
    const D3DXVECTOR3 right{1, 0, 0};
    D3DXVec3TransformCoord(&out, &right, &view);
    EXPECT_NEAR(out.x, 1.0f, 1e-4f);
    EXPECT_NEAR(out.y, 0.0f, 1e-4f);
}

// The centre is the mean of the positions, read at the stride; the radius reaches the farthest.
TEST(D3dxMath, BoundingSphereOfStridedPositions)
{
    struct vertex_t {
        D3DXVECTOR3 position;
        float extra;
    };
    const vertex_t vertices[] = {{{0, 0, 0}, 9}, {{4, 0, 0}, 9}, {{0, 0, 2}, 9}, {{4, 0, 2}, 9}};
    D3DXVECTOR3 centre;
    float radius = 0;
    ASSERT_EQ(D3DXComputeBoundingSphere(&vertices[0].position, 4, sizeof(vertex_t), &centre, &radius), S_OK);
    EXPECT_EQ(centre, D3DXVECTOR3(2, 0, 1));
    EXPECT_FLOAT_EQ(radius, std::sqrt(5.0f));
    const D3DXVECTOR3 lopsided[] = {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}};
    ASSERT_EQ(D3DXComputeBoundingSphere(lopsided, 3, sizeof(D3DXVECTOR3), &centre, &radius), S_OK);
    EXPECT_EQ(centre, D3DXVECTOR3(1, 0, 0));
    EXPECT_FLOAT_EQ(radius, 2.0f);
    EXPECT_EQ(D3DXComputeBoundingSphere(lopsided, 0, sizeof(D3DXVECTOR3), &centre, &radius), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXComputeBoundingSphere(nullptr, 3, sizeof(D3DXVECTOR3), &centre, &radius), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXComputeBoundingSphere(lopsided, 3, sizeof(D3DXVECTOR3), nullptr, &radius), D3DERR_INVALIDCALL);
}

namespace {

// A camera 100 up and 100 back looking at the origin through a 45 degree lens.
D3DXMATRIX sample_view_projection()
{
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 eye{0, 100, -100}, at{0, 0, 0}, up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.785398f, 16.0f / 9.0f, 1.0f, 1000.0f);
    return view * projection;
}

} // namespace

TEST(D3dxMath, InverseUndoesTheMatrixAndRefusesSingularOnes)
{
    D3DXMATRIX turn, move, inverse;
    const D3DXVECTOR3 axis{1, 2, 3};
    const D3DXMATRIX m = *D3DXMatrixRotationAxis(&turn, &axis, 0.7f) * *D3DXMatrixTranslation(&move, 4, -5, 6) *
                         sample_view_projection();
    float determinant = 0;
    ASSERT_NE(D3DXMatrixInverse(&inverse, &determinant, &m), nullptr);
    EXPECT_NE(determinant, 0.0f);
    const D3DXMATRIX product = m * inverse;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 2e-3f) << row << ',' << column;

    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 1, 0, 1);
    D3DXMATRIX untouched = inverse;
    EXPECT_EQ(D3DXMatrixInverse(&untouched, &determinant, &flat), nullptr);
    EXPECT_EQ(determinant, 0.0f);
    EXPECT_EQ(untouched, inverse);
}

// Unprojecting a projected point gives the point back, whatever the viewport's offset and depth
// range; the matrix may come as world, view or projection.
TEST(D3dxMath, UnprojectInvertsTheViewportMapping)
{
    const D3DXMATRIX m = sample_view_projection();
    const D3DVIEWPORT9 viewport{10, 20, 1280, 720, 0.25f, 0.75f};
    const D3DXVECTOR3 point{12, 0, -30};
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, &point, &m);
    const D3DXVECTOR3 screen(10 + (clip.x + 1) * 640, 20 + (1 - clip.y) * 360, 0.25f + clip.z * 0.5f);
    D3DXVECTOR3 back;
    ASSERT_NE(D3DXVec3Unproject(&back, &screen, &viewport, nullptr, nullptr, &m), nullptr);
    EXPECT_NEAR(back.x, point.x, 1e-2f);
    EXPECT_NEAR(back.y, point.y, 1e-2f);
    EXPECT_NEAR(back.z, point.z, 1e-2f);
    D3DXVECTOR3 same;
    D3DXVec3Unproject(&same, &screen, &viewport, &m, nullptr, nullptr);
    expect_near(same, back);

    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 0, 1, 1);
    EXPECT_EQ(D3DXVec3Unproject(&back, &screen, &viewport, nullptr, nullptr, &flat), nullptr);
}

TEST(D3dxMath, PlaneThroughAPointMeetsLinesBeyondTheirEnds)
{
    D3DXPLANE plane;
    const D3DXVECTOR3 point{0, 2, 0}, normal{0, 1, 0};
    EXPECT_EQ(*D3DXPlaneFromPointNormal(&plane, &point, &normal), D3DXPLANE(0, 1, 0, -2));
    const D3DXVECTOR3 above{1, 7, 3};
    EXPECT_FLOAT_EQ(D3DXPlaneDotCoord(&plane, &above), 5);

    struct case_t {
        D3DXVECTOR3 from, to;
        bool meets;
        D3DXVECTOR3 at;
    };
    const case_t cases[] = {
        {{1, 4, 1}, {1, 0, 5}, true, {1, 2, 3}},    // crossing between the ends
        {{0, 10, 0}, {0, 6, 2}, true, {0, 2, 4}},   // beyond the second end
        {{0, 3, 0}, {5, 3, 5}, false, {}},          // parallel
    };
    for (const case_t& c : cases) {
        D3DXVECTOR3 out;
        const D3DXVECTOR3* hit = D3DXPlaneIntersectLine(&out, &plane, &c.from, &c.to);
        ASSERT_EQ(hit != nullptr, c.meets);
        if (c.meets)
            expect_near(out, c.at);
    }
}

// The array forms read and write with their own strides and give what the single-point forms
// give; an unprojection through a singular product fails as a whole.
TEST(D3dxMath, ProjectAndUnprojectArraysRoundTripWithStrides)
{
    struct vertex_t {
        D3DXVECTOR3 position;
        float tag;
    };
    const D3DXMATRIX m = sample_view_projection();
    const D3DVIEWPORT9 viewport{10, 20, 1280, 720, 0, 1};
    const vertex_t points[2] = {{{12, 0, -30}, 1}, {{-4, 3, -20}, 2}};
    D3DXVECTOR3 screen[2], back[2];
    D3DXVec3ProjectArray(screen, sizeof(D3DXVECTOR3), &points[0].position, sizeof(vertex_t), &viewport, &m, nullptr,
                         nullptr, 2);
    for (int i = 0; i < 2; ++i) {
        D3DXVECTOR3 single;
        D3DXVec3Project(&single, &points[i].position, &viewport, &m, nullptr, nullptr);
        expect_near(screen[i], single);
    }
    ASSERT_NE(D3DXVec3UnprojectArray(back, sizeof(D3DXVECTOR3), screen, sizeof(D3DXVECTOR3), &viewport, &m, nullptr,
                                     nullptr, 2),
              nullptr);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(back[i].x, points[i].position.x, 1e-2f);
        EXPECT_NEAR(back[i].y, points[i].position.y, 1e-2f);
        EXPECT_NEAR(back[i].z, points[i].position.z, 1e-2f);
    }
    D3DXMATRIX flat;
    D3DXMatrixScaling(&flat, 0, 1, 1);
    EXPECT_EQ(D3DXVec3UnprojectArray(back, sizeof(D3DXVECTOR3), screen, sizeof(D3DXVECTOR3), &viewport, &flat,
                                     nullptr, nullptr, 2),
              nullptr);
}

// The normal follows (v2 - v1) x (v3 - v1), unit length; points on one line give no plane.
TEST(D3dxMath, PlaneFromThreePointsFacesByTheirWinding)
{
    const D3DXVECTOR3 a{0, 2, 0}, b{0, 2, 5}, c{3, 2, 0};
    D3DXPLANE plane;
    EXPECT_EQ(*D3DXPlaneFromPoints(&plane, &a, &b, &c), D3DXPLANE(0, 1, 0, -2));
    EXPECT_EQ(*D3DXPlaneFromPoints(&plane, &a, &c, &b), D3DXPLANE(0, -1, 0, 2));
    const D3DXVECTOR3 on_line{0, 2, 10};
    EXPECT_EQ(*D3DXPlaneFromPoints(&plane, &a, &b, &on_line), D3DXPLANE(0, 0, 0, 0));
}

// Roll turns first, then pitch, then yaw: +Z stays under the roll, pitches to -Y and stays under
// the yaw (the other order would give +Y).
TEST(D3dxMath, YawPitchRollAppliesRollThenPitchThenYaw)
{
    D3DXMATRIX m;
    expect_near(turned({0, 0, 1}, *D3DXMatrixRotationYawPitchRoll(&m, half_pi, half_pi, half_pi)), {0, -1, 0});
    expect_near(turned({0, 0, 1}, *D3DXMatrixRotationYawPitchRoll(&m, half_pi, 0, 0)), {1, 0, 0});
}

TEST(D3dxMath, TransformCoordArrayHonoursBothStridesAndWorksInPlace)
{
    struct vertex_t {
        D3DXVECTOR3 position;
        float tag;
    };
    vertex_t in[2] = {{{1, 2, 3}, 7}, {{-1, 0, 5}, 8}};
    D3DXMATRIX shift;
    D3DXMatrixTranslation(&shift, 10, 20, 30);
    D3DXVECTOR3 out[2];
    D3DXVec3TransformCoordArray(out, sizeof(D3DXVECTOR3), &in[0].position, sizeof(vertex_t), &shift, 2);
    expect_near(out[0], {11, 22, 33});
    expect_near(out[1], {9, 20, 35});
    D3DXVec3TransformCoordArray(&in[0].position, sizeof(vertex_t), &in[0].position, sizeof(vertex_t), &shift, 2);
    expect_near(in[1].position, {9, 20, 35});
    EXPECT_EQ(in[1].tag, 8) << "the bytes between the points stay";
}

TEST(D3dxMath, OrthoOffCenterMapsTheBoxOntoTheUnitCube)
{
    D3DXMATRIX ortho;
    D3DXMatrixOrthoOffCenterLH(&ortho, -2, 6, 1, 3, 10, 30);
    const std::pair<D3DXVECTOR3, D3DXVECTOR3> cases[] = {
        {{-2, 1, 10}, {-1, -1, 0}}, {{6, 3, 30}, {1, 1, 1}}, {{2, 2, 20}, {0, 0, 0.5f}}};
    for (const auto& [in, out] : cases) {
        D3DXVECTOR3 q;
        D3DXVec3TransformCoord(&q, &in, &ortho);
        EXPECT_NEAR(q.x, out.x, 1e-6f);
        EXPECT_NEAR(q.y, out.y, 1e-6f);
        EXPECT_NEAR(q.z, out.z, 1e-6f);
    }
}

TEST(D3dxMath, BoxProbeMeetsBoxesAheadOnly)
{
    const D3DXVECTOR3 low(0, 0, 0), high(1, 1, 1);
    struct case_t {
        D3DXVECTOR3 start, direction;
        BOOL hit;
    };
    const case_t cases[] = {
        {{-1, 0.5f, 0.5f}, {1, 0, 0}, TRUE},     // ahead
        {{-1, 0.5f, 0.5f}, {-1, 0, 0}, FALSE},   // behind
        {{0.5f, 0.5f, 0.5f}, {0, 0, 1}, TRUE},   // from inside
        {{-1, 2, 0.5f}, {1, 0, 0}, FALSE},       // passes above
        {{-1, -1, 0.5f}, {1, 1, 0}, TRUE},       // through the corner's diagonal
        {{2, 0.5f, 0.5f}, {0, 1, 0}, FALSE},     // parallel outside the slab
        {{-100, 0.5f, 0.5f}, {0.01f, 0, 0}, TRUE}, // short direction, any length
    };
    for (const case_t& c : cases)
        EXPECT_EQ(D3DXBoxBoundProbe(&low, &high, &c.start, &c.direction), c.hit)
            << c.start.x << " " << c.start.y << " " << c.start.z;
}
