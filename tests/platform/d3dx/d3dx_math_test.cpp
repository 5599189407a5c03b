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
