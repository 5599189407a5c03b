#include "app/frame/status_overlay.h"

#include "device/d3d/font/glyph_quads.h"
#include "device/d3d/font_fixture.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

// The first vertex of every quad drawn so far, in order, the queued glyphs drawn first.
std::vector<test::recorded_vertex_t> first_vertices(const platform::d3d9::null_renderer_t& recorder)
{
    d3d::flush_glyph_quads();
    std::vector<test::recorded_vertex_t> firsts;
    for (const auto& draw : recorder.draws)
        for (std::size_t at = 0; at + 4 * sizeof(test::recorded_vertex_t) <= draw.vertices.size();
             at += 4 * sizeof(test::recorded_vertex_t)) {
            test::recorded_vertex_t vertex;
            std::memcpy(&vertex, draw.vertices.data() + at, sizeof vertex);
            firsts.push_back(vertex);
        }
    return firsts;
}

TEST_F(StatusOverlayDraw, DrawsOnlyWhileSwitchedOnWithAShadowFirst)
{
    draw_status_overlay(facts());
    EXPECT_TRUE(first_vertices(*recorder).empty());
    EXPECT_EQ(d3d::font_count(), 0u);

    status_overlay_on = 1;
    draw_status_overlay(facts());
    // The text twice, quad for quad: the shadow's quads first.
    const auto quads = first_vertices(*recorder);
    ASSERT_FALSE(quads.empty());
    ASSERT_EQ(quads.size() % 2, 0u);
    const auto& shadow = quads[0];
    const auto& text = quads[quads.size() / 2];
    EXPECT_EQ(shadow.colour, 0xFF000000u);
    EXPECT_EQ(text.colour, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(shadow.x - text.x, 2.0f);
    EXPECT_FLOAT_EQ(shadow.y - text.y, 2.0f);
    EXPECT_FLOAT_EQ(text.x, 3.5f);
    EXPECT_EQ(recorder->draws[0].state.render[D3DRS_ALPHABLENDENABLE], 1u);

    // The font is made once and kept.
    draw_status_overlay(facts());
    EXPECT_EQ(d3d::font_count(), 1u);
}

} // namespace
} // namespace orvane::app
