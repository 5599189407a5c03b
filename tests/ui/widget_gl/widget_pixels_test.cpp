#include "ui/menu2/bokeh.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"
#include "ui/widget/frame_box.h"
#include "ui/widget/gauges.h"
#include "ui/widget/image_rows.h"
#include "ui/widget/image_text.h"

#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orvane::widget {
namespace {

using test::near_colour;

using widget_pixels_test = test::widget_gl_test;

imageinf_t image_row(std::uint32_t id, const char* texture, RECT source)
{
    imageinf_t row{};
    store_le<std::uint32_t>(row.bytes + imageinf_t::id_offset, id);
    std::memcpy(row.bytes + imageinf_t::texture_offset, texture, std::strlen(texture));
    const std::int32_t edges[4] = {source.left, source.top, source.right, source.bottom};
    for (int i = 0; i < 4; ++i)
        store_le<std::int32_t>(row.bytes + imageinf_t::source_offset + 4 * i, edges[i]);
    return row;
}

// The device's states a drawing changed are back as they were before it.
template <class State>
void expect_states_back(const State& before, const State& after)
{
    EXPECT_EQ(before.render, after.render);
    EXPECT_EQ(before.sampler, after.sampler);
    EXPECT_EQ(before.stage, after.stage);
    EXPECT_EQ(before.textures, after.textures);
    EXPECT_EQ(before.fvf, after.fvf);
}

TEST_F(widget_pixels_test, a_gauge_fills_its_share_where_it_is_placed)
{
    solid_gauge_t gauge({100, 600, 300, 620}, side_right, 0xFF20C040, 1.0);
    gauge.set_range(0, 80);
    gauge.set_value(20);
    graphic::context_t context;
    gauge.draw(context);
    capture();
    EXPECT_TRUE(near_colour(px(100, 600), 0xFF20C040));
    EXPECT_TRUE(near_colour(px(149, 619), 0xFF20C040));
    EXPECT_TRUE(near_colour(px(150, 610), 0xFF000000));
    EXPECT_TRUE(near_colour(px(99, 610), 0xFF000000));
}

TEST_F(widget_pixels_test, a_number_draws_its_glyphs_from_the_image_font)
{
    // Glyph i of the sheet is a 8 x 12 cell whose red channel is 20 i + 10; glyph 10 is "/".
    write_image("digits", 88, 12, [](int x, int) { return 0xFF000000u | D3DCOLOR(x / 8 * 20 + 10) << 16; });
    auto images_file = test::table_file<imageinf_t>("btImage", {image_row(7, "digits", {0, 0, 88, 12})});
    charcodeinf_t font{};
    store_le<std::uint32_t>(font.bytes + charcodeinf_t::id_offset, 3);
    store_le<std::uint32_t>(font.bytes + charcodeinf_t::image_offset, 7);
    store_le<std::int32_t>(font.bytes + charcodeinf_t::glyph_width_offset, 8);
    store_le<std::int32_t>(font.bytes + charcodeinf_t::glyph_height_offset, 12);
    store_le<std::int32_t>(font.bytes + charcodeinf_t::advance_offset, 9);
    store_le<std::int32_t>(font.bytes + charcodeinf_t::columns_offset, 11);
    std::memcpy(font.bytes + charcodeinf_t::codes_offset, "0123456789/", 11);
    auto fonts_file = test::table_file<charcodeinf_t>("btChCode", {font});
    image_table().unload();
    charcode_table().unload();

    image_text_t number(3);
    ASSERT_TRUE(number.has_font());
    number.set_value(305);
    number.set_leading_glyph(10);
    number.set_align({1, 1}); // right edge on the anchor, centred vertically
    number.set_position(640, 360);
    graphic::context_t context;
    number.draw(context);
    capture();
    // Four glyphs of 8 with a step of 9: 35 wide, ending at 640; rows 354 to 365.
    const int expected[] = {10, 3, 0, 5};
    for (int i = 0; i < 4; ++i) {
        const int x = 640 - 35 + 9 * i + 4;
        EXPECT_TRUE(near_colour(px(x, 360), 0xFF000000 | ((expected[i] * 20 + 10) << 16))) << i;
    }
    EXPECT_TRUE(near_colour(px(640 - 36, 360), 0xFF000000));
    EXPECT_TRUE(near_colour(px(620, 353), 0xFF000000));
    image_table().unload();
    charcode_table().unload();
}

TEST_F(widget_pixels_test, text_takes_colour_and_icon_tags_and_its_alignment)
{
    font_text_t text(20, 640, 400);
    text.set_align({0, 2}); // centred, bottom at y
    text.set_text("[FF0000]WW");
    graphic::context_t context;
    text.draw(context);
    capture();
    const auto extent = text.extent();
    ASSERT_GT(extent.cx, 0);
    const auto red = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) > 0x80 && (c & 0xFFFF) < 0x4040; };
    const int left = 640 - extent.cx / 2, top = 400 - extent.cy;
    EXPECT_TRUE(any_pixel(left, top, left + extent.cx, 400, red));
    EXPECT_FALSE(any_pixel(left - 20, top, left - 2, 400, [](D3DCOLOR c) { return (c & 0xFFFFFF) != 0; }));

    // An icon sheet of two 16 x 16 icons, blue and green: "{1}" draws the green one.
    auto sheet = make_texture(32, 16, [](UINT x, UINT) { return x < 16 ? 0xFF0000FFu : 0xFF00FF00u; });
    font_text_t icon(16, 100, 100);
    icon.set_icons(std::make_shared<D3DFont_UserIcon>(sheet, 2, 1, 16));
    icon.set_text("{1}");
    icon.draw(context);
    capture();
    const auto green = [](D3DCOLOR c) { return ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x40; };
    EXPECT_TRUE(any_pixel(100, 100, 120, 120, green));
    EXPECT_FALSE(any_pixel(100, 100, 120, 120, [](D3DCOLOR c) { return (c & 0xFF) > 0x80; }));
}

TEST_F(widget_pixels_test, a_caption_band_fades_towards_its_side)
{
    gradation_box_t caption({200, 50, 600, 90}, side_left, 0xFFFFFFFF, 0x00FFFFFF, 1.0, 100);
    graphic::context_t context;
    caption.draw(context);
    capture();
    const auto level = [&](int x) { return static_cast<int>(px(x, 70) & 0xFF); };
    EXPECT_LT(level(205), 0x20);
    EXPECT_NEAR(level(250), 0x80, 0x10);
    EXPECT_GT(level(299), 0xF0);
    EXPECT_EQ(level(450), 0xFF);
    EXPECT_EQ(level(199), 0);
}

TEST_F(widget_pixels_test, a_frame_box_draws_its_skin_and_puts_every_state_back)
{
    const auto before = device->state();
    {
        frame_box_t frame({100, 100, 300, 200});
        graphic::context_t context;
        frame.draw(context);
    }
    capture();
    EXPECT_TRUE(near_colour(px(100, 100), 0xFFC8D0E8));
    EXPECT_TRUE(near_colour(px(299, 199), 0xFFC8D0E8));
    // The fill: 0x101830 at alpha 0xD0 over black.
    EXPECT_TRUE(near_colour(px(200, 150), 0xFF0D1327, 2));
    EXPECT_TRUE(near_colour(px(301, 150), 0xFF000000));
    expect_states_back(before, device->state());
}

TEST_F(widget_pixels_test, the_blur_mixes_across_an_edge_and_leaves_far_pixels_alone)
{
    fill({0, 0, 640, 720}, 0xFFFF0000);
    fill({640, 0, 1280, 720}, 0xFF0000FF);
    std::shared_ptr<menu2::CVirtual> holder;
    menu2::DrawBokeh(holder, RECT{560, 200, 720, 280}, 1.0f);
    ASSERT_NE(holder, nullptr);
    capture();
    const D3DCOLOR edge = px(640, 240);
    EXPECT_GT((edge >> 16) & 0xFF, 0x20u);
    EXPECT_GT(edge & 0xFF, 0x20u);
    EXPECT_TRUE(near_colour(px(570, 240), 0xFFFF0000, 8));
    EXPECT_TRUE(near_colour(px(710, 240), 0xFF0000FF, 8));
}

// The still blur shows what the blur drawn every frame shows over the first screen, pixel for
// pixel, and keeps showing it over a changed screen, which shows around it; the device's states
// are back.
TEST_F(widget_pixels_test, the_still_blur_keeps_the_first_screens_blur_pixel_for_pixel)
{
    const RECT area{560, 200, 720, 280};
    const auto first_screen = [this] {
        fill({0, 0, 640, 720}, 0xFFFF0000);
        fill({640, 0, 1280, 720}, 0xFF0000FF);
    };
    const auto area_pixels = [&] {
        capture();
        std::vector<D3DCOLOR> pixels;
        for (LONG y = area.top; y < area.bottom; ++y)
            for (LONG x = area.left; x < area.right; ++x)
                pixels.push_back(px(x, y));
        return pixels;
    };
    first_screen();
    std::shared_ptr<menu2::CVirtual> live;
    menu2::DrawBokeh(live, area, 1.0f);
    const std::vector<D3DCOLOR> blurred = area_pixels();

    first_screen();
    std::shared_ptr<menu2::CVirtual> still;
    menu2::DrawStillBokeh(still, area, 1.0f);
    EXPECT_TRUE(area_pixels() == blurred);

    fill({0, 0, 1280, 720}, 0xFF00FF00);
    const auto before = device->state();
    menu2::DrawStillBokeh(still, area, 1.0f);
    EXPECT_TRUE(area_pixels() == blurred);
    EXPECT_EQ(px(area.left - 1, 240), 0xFF00FF00u);
    EXPECT_EQ(px(area.right, 240), 0xFF00FF00u);
    EXPECT_EQ(px(600, area.top - 1), 0xFF00FF00u);
    EXPECT_EQ(px(600, area.bottom), 0xFF00FF00u);
    expect_states_back(before, device->state());
}

TEST_F(widget_pixels_test, a_blurred_balloon_draws_over_its_backdrop_and_puts_every_state_back)
{
    fill({0, 0, 1280, 720}, 0xFF808080);
    const auto before = device->state();
    {
        balloon_box_t balloon({400, 100, 600, 200});
        balloon.set_bokeh(true);
        balloon.set_alpha(0.5);
        graphic::context_t context;
        balloon.draw(context);
        capture();
        // The light fill 0xF4F0E4 at alpha 0xF0 x 0.5 over grey; the skin frames the rectangle
        // from 8 pixels outside it.
        EXPECT_TRUE(near_colour(px(500, 150), 0xFFB7B5AF, 6)) << std::hex << px(500, 150);
        EXPECT_FALSE(near_colour(px(395, 150), 0xFF808080, 2));
        EXPECT_TRUE(near_colour(px(391, 150), 0xFF808080, 2));
    }
    expect_states_back(before, device->state());
}

} // namespace
} // namespace orvane::widget
