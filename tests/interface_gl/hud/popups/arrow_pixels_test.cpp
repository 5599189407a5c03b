// The targeting arrow drawn on the GL device at 1280 x 720 over a grey screen under a fixed
// camera: its see-through red ribbon, the opaque edge faces and the outline, against a golden.
#include "core/view_rect.h"
#include "e2e/golden_check.h"
#include "interface/hud/popups/arrow.h"

#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <numbers>

namespace orvane::test {
namespace {

class ArrowPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        saved_scale = core::view_scale();
        core::view_scale() = 1.0;
        camera.viewport = {0, 0, screen_width, screen_height, 0.0f, 1.0f};
        const D3DXVECTOR3 eye(0, 30, -30), at(0, 0, 0), up(0, 1, 0);
        D3DXMatrixLookAtLH(&view, &eye, &at, &up);
        D3DXMatrixPerspectiveFovLH(&projection, std::numbers::pi_v<float> / 4, 1280.0f / 720.0f, 1.0f, 1000.0f);
        D3DXMatrixMultiply(&camera.view_projection, &view, &projection);
        device->SetTransform(D3DTS_VIEW, &view);
        device->SetTransform(D3DTS_PROJECTION, &projection);
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        widget_gl_test::TearDown();
    }

    D3DXMATRIX view, projection;
    render::camera_info_t camera;
    double saved_scale = 1.0;
};

TEST_F(ArrowPixels, AnArcOverAFixedCameraMatchesItsGolden)
{
    fill({0, 0, 1280, 720}, 0xFF808080);
    Interface::arrow_t arrow(0xFFFF0000u, {-12, 0, -4}, {10, 0, 6}, 5.0f, camera);
    render::params_t params;
    params.pass = 7;
    params.camera = &camera;
    arrow.render(params);
    capture();
    e2e::expect_matches_golden(screenshot_of(frame, int(screen_width), int(screen_height)), "arrow_arc");
    // The screen away from the arrow keeps its grey; the ribbon over it is reddened.
    EXPECT_EQ(px(5, 5), 0xFF808080u);
    const auto& a = arrow.fill_vertices()[20];
    const auto& b = arrow.fill_vertices()[21];
    const D3DXVECTOR3 centre((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
    D3DXVECTOR3 on_screen;
    D3DXVec3Project(&on_screen, &centre, &camera.viewport, nullptr, nullptr, &camera.view_projection);
    const D3DCOLOR shaft = px(int(on_screen.x), int(on_screen.y));
    EXPECT_GT((shaft >> 16) & 0xFF, ((shaft >> 8) & 0xFF) + 40) << std::hex << shaft;
}

} // namespace
} // namespace orvane::test
