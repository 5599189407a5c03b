// The device record's screen matrices, kept by every camera, perspective, viewport and transform
// setter, against what the D3DX functions make of the same camera.
#include "device/d3d/d3d_app_fixture.h"

#include <cmath>

namespace orvane::test {
namespace {

using screen_matrices_test = d3d_app_test;

void expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The record's matrices against D3DXVec3Project and D3DXVec3Unproject for points of the scene.
void expect_record_matches(const char* what)
{
    const D3DApp& app = *D3D_GetApp();
    ASSERT_TRUE(app.has_screen_inverse) << what;
    for (const D3DXVECTOR3& point : {D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(3, -2, 7), D3DXVECTOR3(-5, 4, 20)}) {
        D3DXVECTOR3 expected, through_record, back;
        D3DXVec3Project(&expected, &point, &app.viewport, &app.projection, &app.view, nullptr);
        D3DXVec3TransformCoord(&through_record, &point, &app.screen);
        expect_near(through_record, expected, 1e-3f, what);
        D3DXVec3TransformCoord(&back, &through_record, &app.screen_inverse);
        expect_near(back, point, 1e-3f, what);
        D3DXVECTOR3 unprojected;
        ASSERT_NE(D3DXVec3Unproject(&unprojected, &expected, &app.viewport, &app.projection, &app.view, nullptr), nullptr);
        expect_near(unprojected, point, 1e-3f, what);
    }
    EXPECT_NEAR(app.projection_scale, float(app.viewport.Height) / 2 * app.projection(1, 1), 1e-4f) << what;
}

TEST_F(screen_matrices_test, every_camera_setter_keeps_the_screen_matrices_current)
{
    ASSERT_EQ(D3D_SetPerspective(1.2f, 4.0f / 3.0f, 1.0f, 100.0f), S_OK);
    ASSERT_EQ(D3D_SetCamera(D3DXVECTOR3(0, 5, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)), S_OK);
    expect_record_matches("camera");
    const D3DApp& app = *D3D_GetApp();
    D3DXVECTOR3 toward(0, -5, 10);
    D3DXVec3Normalize(&toward, &toward);
    expect_near(app.view_direction, toward, 1e-5f, "viewing direction");
    // The full 640 x 480 viewport: 240 pixels per unit at unit distance times cot(0.6).
    EXPECT_NEAR(app.projection_scale, 240.0f / std::tan(0.6f), 1e-3f);

    const D3DVIEWPORT9 corner{100, 50, 320, 200, 0.25f, 0.75f};
    ASSERT_EQ(D3D_SetViewport(&corner), S_OK);
    expect_record_matches("viewport");
    EXPECT_NEAR(app.projection_scale, 100.0f / std::tan(0.6f), 1e-3f);

    ASSERT_EQ(D3D_SetPerspective(0.5f, 2.0f, 0.5f, 50.0f), S_OK);
    expect_record_matches("perspective");

    // Turned about y, the scene then moved ahead of the eye.
    D3DXMATRIX turned, ahead;
    D3DXMatrixRotationY(&turned, 0.5f);
    D3DXMatrixTranslation(&ahead, 0, 0, 30);
    const D3DXMATRIX view = turned * ahead;
    ASSERT_EQ(D3D_SetTransform(D3DTS_VIEW, &view), S_OK);
    expect_record_matches("view transform");
    expect_near(app.view_direction, D3DXVECTOR3(-std::sin(0.5f), 0, std::cos(0.5f)), 1e-5f, "turned view");
}

TEST_F(screen_matrices_test, a_singular_screen_leaves_the_inverse_absent_until_it_is_whole_again)
{
    ASSERT_EQ(D3D_SetPerspective(1.0f, 1.0f, 1.0f, 100.0f), S_OK);
    ASSERT_EQ(D3D_SetCamera(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)), S_OK);
    const D3DVIEWPORT9 empty{0, 0, 0, 0, 0, 1};
    D3D_SetViewport(&empty); // the device refuses it; the record keeps it
    EXPECT_FALSE(D3D_GetApp()->has_screen_inverse);
    const D3DVIEWPORT9 whole{0, 0, 640, 480, 0, 1};
    ASSERT_EQ(D3D_SetViewport(&whole), S_OK);
    expect_record_matches("whole again");
}

} // namespace
} // namespace orvane::test
