// The waiting mark on the GL device: without a sprite file the triangle stands at the main
// window's indicator point once the page is shown.
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_commands.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_update.h"
#include "adv/message/waiting_indicator.h"
#include "device/d3d/font/font_environment_link.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/settings/settings.h"

#include "adv/scenario_reset_helper.h"
#include "device/d3d_gl/gl_app_fixture.h"

#include <algorithm>

namespace orvane::test {
namespace {

class WaitingMarkPixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(1280, 720);
        ASSERT_NE(device, nullptr);
        d3d::link_font_environment();
        ASSERT_TRUE(D3D_StartupGdiplus());
        settings = {};
        settings.text_speed = 12;
        settings.wnd_color = 0;
        reset_message_scenario();
        adv::install_message_frame();
        adv::waiting_indicator() = {};
    }

    void TearDown() override
    {
        reset_message_scenario();
        adv::waiting_indicator() = {};
        D3D_ShutdownGdiplus();
        d3d::unlink_font_environment();
        settings = {};
        d3d_app_gl_test::TearDown();
    }

    // White pixels in a box around a point.
    int white_around(POINT at, int reach)
    {
        const auto all = read_render_target(device);
        int count = 0;
        for (int y = std::max(0, int(at.y) - reach); y < std::min(720, int(at.y) + reach); ++y)
            for (int x = std::max(0, int(at.x) - reach); x < std::min(1280, int(at.x) + reach); ++x)
                if ((all.at(x, y) & 0xFFFFFF) == 0xFFFFFF)
                    ++count;
        return count;
    }

    void draw()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), S_OK);
        adv::ScenarioDraw();
        ASSERT_EQ(device->EndScene(), S_OK);
    }
};

TEST_F(WaitingMarkPixels, TheTriangleStandsAtTheIndicatorPointWhileShown)
{
    adv::CreateWaitingSprite();
    adv::QueueText("a");
    adv::EndPage(1, 0, false);
    adv::DrawDueGlyphs(0);
    const adv::message_slot_t& slot = adv::message_slots()[0];
    const int cell = static_cast<int>(slot.fontDesc.logfont.lfHeight * -1.1);
    // Half a line left of and a line above the point, where the triangle is drawn.
    const POINT mark{slot.indicatorPoint.x + cell / 2 + 12, slot.indicatorPoint.y + cell + 12};
    draw();
    EXPECT_GT(white_around(mark, 16), 20);
    adv::ShowWaitingSprite(false);
    draw();
    EXPECT_EQ(white_around(mark, 16), 0);
}

} // namespace
} // namespace orvane::test
