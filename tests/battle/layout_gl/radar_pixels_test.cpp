// The radar on the GL device: placed in the view's lower-right corner or its centre, and only
// what the open map lets through shows over the picture behind it.
#include "battle/layout/rogue_map.h"
#include "device/d3d_gl/gl_app_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvane::test {
namespace {

constexpr D3DCOLOR background = 0xFF00FF00;

// Within 3 per channel, alpha ignored.
bool near(D3DCOLOR got, int r, int g, int b)
{
    return std::abs(int(got >> 16 & 0xFF) - r) <= 3 && std::abs(int(got >> 8 & 0xFF) - g) <= 3
        && std::abs(int(got & 0xFF) - b) <= 3;
}

class radar_pixels : public d3d_app_gl_test, public testing::WithParamInterface<bool> {};

TEST_P(radar_pixels, only_what_the_open_map_lets_through_shows_where_the_mode_puts_it)
{
    const bool centred = GetParam();
    ASSERT_NO_FATAL_FAILURE(create_device(1280, 720));
    ROGUE::CRogueMap map;
    map.floor_width = 6;
    map.floor_height = 3;
    for (const char* row : {"######", "#..#.#", "######"})
        for (const char* c = row; *c; ++c)
            map.cells.emplace_back(-1, *c == '#' ? ROGUE::SCell::kind_rock : ROGUE::SCell::kind_room, *c == '#' ? 0 : 1,
                                   *c != '#');
    map.cells[7].set_flags(ROGUE::SCell::flag_lit);
    ASSERT_TRUE(map.build_radar_map(0, true));
    map.mark_explored(2, 1, 2, 1);

    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0), S_OK);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // As the 2D states leave stage 0: the draw colour's alpha counts.
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    ASSERT_EQ(device->BeginScene(), S_OK);
    // 48 × 24 texels at 2 screen pixels each: 96 × 48.
    map.draw_radar_map(16, centred);
    ASSERT_EQ(device->EndScene(), S_OK);
    const int left = centred ? (1280 - 96) / 2 : 1280 - 96, top = centred ? (720 - 48) / 2 : 720 - 48;
    const target_pixels pixels = read_render_target(device);
    auto cell_centre = [&](int x, int y) { return pixels.at(left + x * 16 + 8, top + y * 16 + 8); };

    // The radar's alpha 0x9C over green: the visited floor cell's blue, the explored one dark,
    // the unknown one not at all.
    const double a = 0x9C / 255.0;
    EXPECT_TRUE(near(cell_centre(1, 1), int(0x44 * a + 0.5), int(0x44 * a + 255 * (1 - a) + 0.5), int(0xFF * a + 0.5)))
        << std::hex << cell_centre(1, 1);
    EXPECT_TRUE(near(cell_centre(2, 1), 0, int(255 * (1 - a) + 0.5), 0)) << std::hex << cell_centre(2, 1);
    EXPECT_EQ(cell_centre(4, 1) & 0xFFFFFF, background & 0xFFFFFF);
    // The wall above the visited cell shows its white edge at the bottom, its inside clear.
    const D3DCOLOR edge = pixels.at(left + 16 + 8, top + 15);
    EXPECT_TRUE(near(edge, int(255 * a + 0.5), 255, int(255 * a + 0.5))) << std::hex << edge;
    EXPECT_EQ(pixels.at(left + 16 + 8, top + 2) & 0xFFFFFF, background & 0xFFFFFF);
    // Nothing outside the destination.
    EXPECT_EQ(pixels.at(left - 1, top + 24) & 0xFFFFFF, background & 0xFFFFFF);
    EXPECT_EQ(pixels.at(left + 24, top - 1) & 0xFFFFFF, background & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(modes, radar_pixels, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "centred" : "lower_right"; });

} // namespace
} // namespace orvane::test
