#include "app/status_overlay.h"

#include "device/d3d/font_fixture.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane::app {
namespace {

status_overlay_facts_t facts()
{
    status_overlay_facts_t facts;
    facts.fps_last_count = 60;
    facts.fps_last_period = 2.0;
    facts.recording = true;
    facts.screen_width = 1920;
    facts.screen_height = 1080;
    facts.full_screen = true;
    facts.refresh_rate = 60;
    facts.display_format = "X8R8G8B8";
    facts.depth_format = "D24S8";
    facts.mouse_x = 10;
    facts.mouse_y = -3;
    facts.screen_rect = {4, 6, 1924, 1086};
    const std::string face = platform::text::utf8_to_cp932("ＭＳ ゴシック");
    std::memcpy(facts.default_font.lfFaceName, face.data(), face.size());
    facts.default_font.lfCharSet = SHIFTJIS_CHARSET;
    return facts;
}

TEST(StatusOverlay, Text)
{
    EXPECT_EQ(status_overlay_text(facts()), "FPS=30.00 REC\r\n1920x1080(Full:60Hz)\r\nX8R8G8B8(D24S8)\r\n(10,-3)");
    status_overlay_facts_t first_second = facts();
    first_second.fps_last_count = 1;
    first_second.fps_last_period = 0; // before the first full second
    first_second.recording = false;
    first_second.full_screen = false;
    EXPECT_EQ(status_overlay_text(first_second).substr(0, 25), "FPS=100.00\r\n1920x1080(Win");
}

TEST(StatusOverlay, FontHeightGrowsWithTheScreen)
{
    EXPECT_EQ(status_overlay_font_height(1920), 15);
    EXPECT_EQ(status_overlay_font_height(1280), 13);
    EXPECT_EQ(status_overlay_font_height(640), 13);
    EXPECT_EQ(status_overlay_font_height(5120), 26);
}

class StatusOverlayDraw : public test::font_test {
protected:
    void TearDown() override
    {
        status_overlay_on = 0;
        font_test::TearDown();
        forget_status_overlay_font();
    }
};

TEST_F(StatusOverlayDraw, DrawsOnlyWhileSwitchedOnWithAShadowFirst)
{
    draw_status_overlay(facts());
    EXPECT_TRUE(recorder->draws.empty());
    EXPECT_EQ(d3d::font_count(), 0u);

    status_overlay_on = 1;
    draw_status_overlay(facts());
    ASSERT_FALSE(recorder->draws.empty());
    ASSERT_EQ(recorder->draws.size() % 2, 0u);
    const std::size_t half = recorder->draws.size() / 2;
    auto first_vertex = [&](std::size_t draw) {
        float xy[2];
        D3DCOLOR colour;
        std::memcpy(xy, recorder->draws[draw].vertices.data(), sizeof xy);
        std::memcpy(&colour, recorder->draws[draw].vertices.data() + 16, sizeof colour);
        return std::make_tuple(xy[0], xy[1], colour);
    };
    const auto [shadow_x, shadow_y, shadow] = first_vertex(0);
    const auto [text_x, text_y, text] = first_vertex(half);
    EXPECT_EQ(shadow, 0xFF000000u);
    EXPECT_EQ(text, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(shadow_x - text_x, 2.0f);
    EXPECT_FLOAT_EQ(shadow_y - text_y, 2.0f);
    EXPECT_FLOAT_EQ(text_x, 3.5f);
    EXPECT_EQ(recorder->draws[0].state.render[D3DRS_ALPHABLENDENABLE], 1u);

    // The font is made once and kept.
    draw_status_overlay(facts());
    EXPECT_EQ(d3d::font_count(), 1u);
}

} // namespace
} // namespace orvane::app
