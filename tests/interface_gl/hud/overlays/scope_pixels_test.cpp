// The scope's vignette drawn on the GL device at 1280 x 720 over a grey screen, with the
// sample's hole picture, at its smallest and its largest level, against their goldens.
#include "core/core.h"
#include "core/graphic_context.h"
#include "core/view_rect.h"
#include "device/d3d/draw/graphic_states.h"
#include "e2e/golden_check.h"
#include "images/image_source.h"
#include "interface/hud/overlays/scope.h"

#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

class ScopePixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        std::ostringstream source;
        source << std::ifstream(ORVANE_SAMPLE_DATA "/game00/bmp/battle/hole.image").rdbuf();
        const tools::rgba_image_t hole = tools::image_from_text(source.str(), "hole.image");
        write_image("battle/hole", hole.width, hole.height, [&](int x, int y) {
            const std::uint32_t rgba = hole.pixel(x, y);
            return D3DCOLOR((rgba & 0xFF) << 24 | rgba >> 8);
        });
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::view_scale() = 1.0;
        core::view_rect() = {0, 0, 1280, 720};
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override
    {
        core.reset();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    tools::rgba_image_t scope_at(int level)
    {
        fill({0, 0, 1280, 720}, 0xFF808080);
        Interface::scope_t scope(*core, nullptr, level, true);
        {
            graphic::states_2d_t states;
            graphic::context_t context;
            scope.draw(context);
            states.end();
        }
        EXPECT_NE(scope.hole, nullptr) << "the hole picture loads";
        capture();
        return screenshot_of(frame, int(screen_width), int(screen_height));
    }

    std::shared_ptr<core::core_t> core;
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_F(ScopePixels, TheSmallestHoleMatchesItsGolden)
{
    e2e::expect_matches_golden(scope_at(0), "scope_smallest");
    // Clear in the hole's middle (a little above the screen's), black at alpha 96 outside.
    EXPECT_EQ(px(640, 310), 0xFF808080u);
    const D3DCOLOR corner = px(5, 5);
    EXPECT_NEAR(int(corner & 0xFF), 80, 1);
    EXPECT_EQ(px(1275, 715), corner);
}

TEST_F(ScopePixels, TheLargestHoleMatchesItsGolden)
{
    e2e::expect_matches_golden(scope_at(4), "scope_largest");
}

} // namespace
} // namespace orvane::test
