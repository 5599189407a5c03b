// The quaternion helpers and the full transformation, each against the matrices D3DX defines
// them by.
#include "platform/d3dx/d3dx_quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expect_matrix(const D3DXMATRIX& actual, const D3DXMATRIX& expected, const char* what)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(actual.m[row][column], expected.m[row][column], 1e-5f) << what << " [" << row << "][" << column << "]";
}

TEST(D3dxQuaternion, RotationAxisTurnsAsTheAxisMatrixDoes)
{
    struct case_t {
        D3DXVECTOR3 axis;
        float angle;
    };
    for (const case_t& c : {case_t{{0, 1, 0}, 0.7f}, case_t{{0, 0, 5}, -1.2f}, case_t{{1, 2, 3}, 2.5f}, case_t{{1, 0, 0}, 0}}) {
        D3DXQUATERNION q;
        D3DXQuaternionRotationAxis(&q, &c.axis, c.angle);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f) << "a unit quaternion";
        D3DXMATRIX from_quaternion, from_axis;
        D3DXMatrixRotationQuaternion(&from_quaternion, &q);
        D3DXMatrixRotationAxis(&from_axis, &c.axis, c.angle);
        expect_matrix(from_quaternion, from_axis, "axis rotation");
    }
}

TEST(D3dxQuaternion, AProductTurnsByTheFirstThenTheSecond)
{
    const D3DXVECTOR3 y(0, 1, 0), x(1, 0, 0), slant(1, 1, 0);
    struct case_t {
        D3DXVECTOR3 first_axis;
        float first_angle;
        D3DXVECTOR3 second_axis;
        float second_angle;
    };
    for (const case_t& c : {case_t{y, 0.5f, x, 1.1f}, case_t{x, 1.5707964f, y, 1.5707964f}, case_t{slant, -0.3f, y, 2.0f}}) {
        D3DXQUATERNION first, second, product;
        D3DXQuaternionRotationAxis(&first, &c.first_axis, c.first_angle);
        D3DXQuaternionRotationAxis(&second, &c.second_axis, c.second_angle);
        D3DXQuaternionMultiply(&product, &first, &second);
        D3DXMATRIX a, b, expected, actual;
        D3DXMatrixRotationAxis(&a, &c.first_axis, c.first_angle);
        D3DXMatrixRotationAxis(&b, &c.second_axis, c.second_angle);
        expected = a * b;
        D3DXMatrixRotationQuaternion(&actual, &product);
        expect_matrix(actual, expected, "row vectors: the first turn, then the second");
    }
}

TEST(D3dxQuaternion, TheTransformationComposesItsPartsInD3dxOrder)
{
    D3DXQUATERNION turn, axes;
    const D3DXVECTOR3 turn_axis(0, 1, 0), axes_axis(0, 0, 1);
    D3DXQuaternionRotationAxis(&turn, &turn_axis, 0.8f);
    D3DXQuaternionRotationAxis(&axes, &axes_axis, 0.4f);
    const D3DXVECTOR3 scaling(2, 3, 4), scaling_centre(1, 0, 0), rotation_centre(0, 0, 2), translation(5, 6, 7);
    D3DXMATRIX rotation, axes_matrix, axes_back, scale, to_sc, from_sc, to_rc, from_rc, move;
    D3DXMatrixRotationQuaternion(&rotation, &turn);
    D3DXMatrixRotationQuaternion(&axes_matrix, &axes);
    D3DXMatrixInverse(&axes_back, nullptr, &axes_matrix);
    D3DXMatrixScaling(&scale, 2, 3, 4);
    D3DXMatrixTranslation(&to_sc, -1, 0, 0);
    D3DXMatrixTranslation(&from_sc, 1, 0, 0);
    D3DXMatrixTranslation(&to_rc, 0, 0, -2);
    D3DXMatrixTranslation(&from_rc, 0, 0, 2);
    D3DXMatrixTranslation(&move, 5, 6, 7);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);

    struct case_t {
        const char* name;
        const D3DXVECTOR3* scaling_centre;
        const D3DXQUATERNION* scaling_rotation;
        const D3DXVECTOR3* scaling;
        const D3DXVECTOR3* rotation_centre;
        const D3DXQUATERNION* rotation;
        const D3DXVECTOR3* translation;
        D3DXMATRIX expected;
    };
    const case_t cases[] = {
        {"nothing", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, identity},
        {"rotation and translation", nullptr, nullptr, nullptr, nullptr, &turn, &translation, rotation * move},
        {"translation alone", nullptr, nullptr, nullptr, nullptr, nullptr, &translation, move},
        {"rotation about a centre", nullptr, nullptr, nullptr, &rotation_centre, &turn, nullptr, to_rc * rotation * from_rc},
        {"everything", &scaling_centre, &axes, &scaling, &rotation_centre, &turn, &translation,
         to_sc * axes_back * scale * axes_matrix * from_sc * to_rc * rotation * from_rc * move},
    };
    for (const case_t& c : cases) {
        D3DXMATRIX actual;
        D3DXMatrixTransformation(&actual, c.scaling_centre, c.scaling_rotation, c.scaling, c.rotation_centre,
                                 c.rotation, c.translation);
        expect_matrix(actual, c.expected, c.name);
    }
}

TEST(D3dxQuaternion, YawPitchRollTurnsAsTheMatrixOfTheSameAngles)
{
    const float angles[][3] = {{0, 0, 0}, {1.2f, 0, 0}, {0, -0.7f, 0}, {0, 0, 2.5f}, {0.3f, 0.9f, -1.4f}, {-2.8f, 1.1f, 0.6f}};
    for (const auto& a : angles) {
        D3DXQUATERNION q;
        D3DXQuaternionRotationYawPitchRoll(&q, a[0], a[1], a[2]);
        D3DXMATRIX from_quaternion, expected;
        D3DXMatrixRotationQuaternion(&from_quaternion, &q);
        D3DXMatrixRotationYawPitchRoll(&expected, a[0], a[1], a[2]);
        expect_matrix(from_quaternion, expected, "yaw pitch roll");
    }
}

TEST(D3dxQuaternion, AffineTransformationScalesTurnsAboutItsCentreAndMoves)
{
    D3DXQUATERNION quarter;
    D3DXQuaternionRotationYawPitchRoll(&quarter, 1.5707964f, 0, 0);
    const D3DXVECTOR3 centre(1, 0, 0), move(0, 5, 0);
    D3DXMATRIX scale, to_origin, turn, back, translation;
    D3DXMatrixScaling(&scale, 2, 2, 2);
    D3DXMatrixTranslation(&to_origin, -1, 0, 0);
    D3DXMatrixRotationQuaternion(&turn, &quarter);
    D3DXMatrixTranslation(&back, 1, 0, 0);
    D3DXMatrixTranslation(&translation, 0, 5, 0);
    struct case_t {
        const char* what;
        const D3DXVECTOR3* centre;
        const D3DXQUATERNION* rotation;
        const D3DXVECTOR3* translation;
        D3DXMATRIX expected;
    };
    const case_t cases[] = {
        {"all steps", &centre, &quarter, &move, scale * to_origin * turn * back * translation},
        {"no centre", nullptr, &quarter, &move, scale * turn * translation},
        {"no rotation", &centre, nullptr, &move, scale * translation},
        {"scaling alone", nullptr, nullptr, nullptr, scale},
    };
    for (const case_t& c : cases) {
        D3DXMATRIX m;
        D3DXMatrixAffineTransformation(&m, 2, c.centre, c.rotation, c.translation);
        expect_matrix(m, c.expected, c.what);
    }
}

} // namespace
