// The picture behind a message box on the GL device at 1280 × 720: the scene as it was when the
// box opened, darkened and blurred across its edges, whatever is drawn afterwards.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "front/toplevel/messagebox.h"
#include "platform/win/message_box.h"
#include "ui/menu2/font.h"

#include "device/d3d_gl/gl_app_fixture.h"
#include "platform/d3d9_gl/gl_device.h"

namespace orvane::test {
namespace {

class frozen_still_pixels : public d3d_app_gl_test {
protected:
    void SetUp() override { create_device(1280, 720); }
    void TearDown() override
    {
        front::close_all_toplevel_menus();
        menu2::ReleaseFonts();
        d3d_app_gl_test::TearDown();
    }

    // Red on the left half, blue on the right.
    void draw_scene()
    {
        const D3DRECT left{0, 0, 640, 720};
        const D3DRECT right{640, 0, 1280, 720};
        ASSERT_EQ(device->Clear(1, &left, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0), S_OK);
        ASSERT_EQ(device->Clear(1, &right, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
    }
};

int red(D3DCOLOR c) { return int((c >> 16) & 0xFF); }
int green(D3DCOLOR c) { return int((c >> 8) & 0xFF); }
int blue(D3DCOLOR c) { return int(c & 0xFF); }

TEST_F(frozen_still_pixels, TheSceneBehindABoxStaysDarkenedAndBlurredWhateverIsDrawnAfter)
{
    draw_scene();
    front::push_toplevel_menu(std::make_shared<front::messagebox_t>(false, "q", nullptr, MB_YESNO, nullptr));
    ASSERT_TRUE(CProcess::IsTop("SystemMenu"));

    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), S_OK); // the game moves on
    ASSERT_EQ(device->BeginScene(), S_OK);
    CProcess::Top()->Draw();
    ASSERT_EQ(device->EndScene(), S_OK);
    const target_pixels shown = read_render_target(device);

    // Five taps of 32/255 over black leave about 49 % of the scene.
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{500, 600}}) {
        const D3DCOLOR c = shown.at(x, y);
        EXPECT_NEAR(red(c), 125, 6) << x << "," << y;
        EXPECT_EQ(green(c), 0);
        EXPECT_LE(blue(c), 2);
    }
    EXPECT_NEAR(blue(shown.at(1000, 300)), 125, 6);
    EXPECT_LE(red(shown.at(1000, 300)), 2);
    // Across the edge the halves run into each other.
    for (int x : {638, 639, 640, 641}) {
        const D3DCOLOR c = shown.at(x, 360);
        EXPECT_GT(red(c), 10) << x;
        EXPECT_GT(blue(c), 10) << x;
        EXPECT_LT(red(c) + blue(c), 140) << x;
    }
}

TEST_F(frozen_still_pixels, TheStillReachesTheScreenWhenTheGameLeftAnotherTargetSet)
{
    draw_scene();
    front::push_toplevel_menu(std::make_shared<front::messagebox_t>(false, "q", nullptr, MB_YESNO, nullptr));
    D3DTexture* offscreen = nullptr;
    ASSERT_EQ(D3D_CreateTexture(&offscreen, 256, 256, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT), S_OK);
    ASSERT_EQ(D3D_SetRenderTarget(offscreen), S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
    CProcess::Top()->Draw();
    ASSERT_EQ(device->EndScene(), S_OK);
    offscreen->Release();
    const target_pixels shown = read_render_target(device);
    ASSERT_EQ(shown.width, 1280u); // the back buffer again
    EXPECT_NEAR(red(shown.at(100, 100)), 125, 6);
    EXPECT_NEAR(blue(shown.at(1000, 300)), 125, 6);
}

TEST_F(frozen_still_pixels, TheStillComesFromTheFirstBoxOnlyAndGoesWithTheLast)
{
    draw_scene();
    front::push_toplevel_menu(std::make_shared<front::messagebox_t>(false, "q", nullptr, MB_YESNO, nullptr));
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0), S_OK);
    front::push_toplevel_menu(std::make_shared<front::messagebox_t>(false, "over", nullptr, MB_OK, nullptr));
    ASSERT_EQ(device->BeginScene(), S_OK);
    CProcess::Top()->Draw();
    ASSERT_EQ(device->EndScene(), S_OK);
    EXPECT_EQ(green(pixel(100, 100)), 0); // no second capture of the green screen

    front::close_all_toplevel_menus();
    EXPECT_FALSE(CProcess::IsTop("SystemMenu"));
}

} // namespace
} // namespace orvane::test
