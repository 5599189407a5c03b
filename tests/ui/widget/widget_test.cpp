#include "ui/widget/boxes.h"
#include "ui/widget/frame_box.h"
#include "ui/widget/gauges.h"
#include "ui/widget/line_segment.h"

#include "widget_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane::widget {
namespace {

using test::colour_vertex;

class widget_draw_test : public test::widget_test {};

TEST(widget_properties, equal_values_leave_the_change_counter_alone)
{
    solid_box_t box({0, 0, 10, 10}, 0xFF112233);
    struct case_t {
        const char* name;
        std::function<void()> set_same;
        std::function<void()> set_other;
    } cases[] = {
        {"position", [&] { box.set_position(0, 0); }, [&] { box.set_position(0, 1); }},
        {"scale", [&] { box.set_scale(1, 1); }, [&] { box.set_scale(2, 1); }},
        {"opacity", [&] { box.set_opacity(1.0); }, [&] { box.set_opacity(0.5); }},
        {"colour", [&] { box.set_colour(0xFF112233); }, [&] { box.set_colour(0xFF112234); }},
        {"align", [&] { box.set_align({-1, 0}); }, [&] { box.set_align({0, 0}); }},
        {"round", [&] { box.set_round(false); }, [&] { box.set_round(true); }},
        {"rect", [&] { box.set_rect({0, 0, 10, 10}); }, [&] { box.set_rect({0, 0, 10, 11}); }},
    };
    for (auto& c : cases) {
        const auto before = box.change_count();
        c.set_same();
        EXPECT_EQ(box.change_count(), before) << c.name;
        c.set_other();
        EXPECT_EQ(box.change_count(), before + 1) << c.name;
        c.set_other();
        EXPECT_EQ(box.change_count(), before + 1) << c.name;
    }
}

TEST(widget_properties, balloon_value_and_blur_count_only_real_changes)
{
    balloon_box_t balloon({0, 0, 100, 40});
    const auto before = balloon.change_count();
    balloon.set_value(0);
    balloon.set_bokeh(false);
    balloon.set_alpha(1.0);
    EXPECT_EQ(balloon.change_count(), before);
    balloon.set_value(2.5);
    balloon.set_bokeh(true);
    balloon.set_alpha(0.5);
    EXPECT_EQ(balloon.change_count(), before + 3);
}

TEST(widget_properties, as_font_text_refuses_other_widgets)
{
    solid_box_t box({0, 0, 1, 1}, 0);
    base_t& base = box;
    EXPECT_THROW(base.as_font_text(), std::bad_cast);
}

TEST(gauge_geometry, the_bar_grows_towards_its_direction)
{
    const menu2::frect_t rect{100, 10, 300, 30};
    struct case_t {
        int direction;
        menu2::frect_t expected;
    } cases[] = {
        {side_top, {100, 25, 300, 30}},
        {side_right, {100, 10, 150, 30}},
        {side_bottom, {100, 10, 300, 15}},
        {side_left, {250, 10, 300, 30}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gauge_part(rect, c.direction, 0.25), c.expected) << c.direction;
}

TEST(gauge_geometry, the_fraction_clamps_and_an_empty_range_is_empty)
{
    struct case_t {
        double minimum, maximum, value, fraction;
    } cases[] = {{0, 100, 25, 0.25}, {0, 100, -5, 0}, {0, 100, 150, 1}, {50, 50, 50, 0}, {10, 0, 5, 0}};
    for (const auto& c : cases) {
        gauge_range_t range;
        range.minimum = c.minimum;
        range.maximum = c.maximum;
        range.value = c.value;
        EXPECT_DOUBLE_EQ(range.fraction(), c.fraction);
    }
}

TEST_F(widget_draw_test, a_gauge_draws_its_share_with_the_parents_opacity)
{
    solid_gauge_t gauge({100, 10, 300, 30}, side_right, 0xFF20C040, 0.5);
    gauge.set_range(0, 200);
    gauge.set_value(50);
    graphic::context_t context;
    context.alpha = 0.5;
    gauge.draw(context);
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto quad = vertices<colour_vertex>(0);
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, 100);
    EXPECT_FLOAT_EQ(quad[1].x, 150);
    EXPECT_FLOAT_EQ(quad[2].y, 30);
    EXPECT_EQ(quad[0].colour, 0x3F20C040u); // 255 x 0.25
}

TEST_F(widget_draw_test, nothing_is_drawn_at_zero_opacity_or_value)
{
    solid_gauge_t gauge({0, 0, 10, 10}, side_right, 0xFFFFFFFF, 1.0);
    gauge.set_range(0, 10);
    graphic::context_t context;
    gauge.draw(context);
    solid_box_t box({0, 0, 10, 10}, 0xFFFFFFFF);
    box.set_opacity(0);
    box.draw(context);
    balloon_box_t balloon({0, 0, 10, 10});
    balloon.set_alpha(0);
    balloon.draw(context);
    EXPECT_TRUE(recorder->draws.empty());
}

TEST_F(widget_draw_test, a_gradation_band_shades_to_the_second_colour_at_its_edge)
{
    gradation_box_t box({0, -144, 1280, 0}, side_top, 0x80000000, 0x00000000, 1.0, 24);
    box.set_position(0, 720);
    graphic::context_t context;
    box.draw(context);
    ASSERT_EQ(recorder->draws.size(), 2u);
    const auto body = vertices<colour_vertex>(0);
    const auto band = vertices<colour_vertex>(1);
    EXPECT_FLOAT_EQ(body[0].y, 600);
    EXPECT_FLOAT_EQ(body[2].y, 720);
    EXPECT_EQ(body[0].colour, 0x80000000u);
    EXPECT_FLOAT_EQ(band[0].y, 576);
    EXPECT_EQ(band[0].colour, 0x00000000u);
    EXPECT_EQ(band[2].colour, 0x80000000u);
}

TEST_F(widget_draw_test, frame_and_balloon_boxes_put_back_every_state_they_touch)
{
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_ZENABLE, 1);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    device->SetFVF(D3DFVF_XYZRHW);
    const auto before = touched_states();
    {
        frame_box_t frame({100, 100, 300, 200});
        balloon_box_t balloon({400, 100, 600, 200});
        balloon.set_bokeh(true);
        graphic::context_t context;
        frame.draw(context);
        balloon.draw(context);
        EXPECT_GE(recorder->draws.size(), 18u); // nine slices each
    }
    EXPECT_TRUE(before == touched_states());
}

TEST_F(widget_draw_test, turning_the_blur_off_lets_its_copy_go)
{
    balloon_box_t balloon({10, 10, 110, 60});
    balloon.set_bokeh(true);
    graphic::context_t context;
    balloon.draw(context);
    EXPECT_TRUE(balloon.holds_bokeh());
    balloon.set_bokeh(false);
    EXPECT_FALSE(balloon.holds_bokeh());
}

} // namespace
} // namespace orvane::widget
