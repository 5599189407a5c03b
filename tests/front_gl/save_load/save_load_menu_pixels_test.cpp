// The save and load menus drawn on the GL device at 1280 × 720 with three used slots, one of them
// with a picture: the sheet's dividing lines in each menu's colour, the picture in its slot, the
// shown page's tab lit, the slot titles in their colour, and the load menu's empty slots greyed.
#include "data/saves/save_header.h"
#include "data/saves/slot_thumbnail.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/files/write_folder.h"
#include "front/save_load/save_load_menu.h"
#include "front/system_menu/system_action_ports.h"
#include "platform/text/cp932.h"
#include "ui/menu2/font.h"
#include "ui/menu2/grid_menu.h"

#include "device/d3d_gl/gl_app_fixture.h"
#include "platform/d3d9_gl/gl_device.h"

#include <filesystem>

namespace orvane::test {
namespace {

constexpr D3DCOLOR picture_colour = 0xFFFF00FF;

class save_load_menu_pixels : public d3d_app_gl_test {
protected:
    static int red(D3DCOLOR c) { return int((c >> 16) & 0xFF); }
    static int green(D3DCOLOR c) { return int((c >> 8) & 0xFF); }
    static int blue(D3DCOLOR c) { return int(c & 0xFF); }

    void SetUp() override
    {
        create_device(1280, 720);
        ASSERT_TRUE(D3D_StartupGdiplus()); // the slots' fonts
        std::filesystem::remove_all(write_folder() / "save");
        front::system_action_ports().refresh_slots = [] {}; // the table is filled here
        data::slot_header_table().fill(data::slot_header_t{});
        for (const auto& [slot, title] : {std::pair{1, "一の章"}, std::pair{2, "二の章"}, std::pair{6, "六の章"}}) {
            data::slot_header_t& header = data::slot_header_table()[std::size_t(slot)];
            header.used = 1;
            header.title = platform::text::utf8_to_cp932(title);
            header.time_stamp = 116444736000000000ull + std::uint64_t(slot) * 10000000ull;
        }
        write_picture(2);
    }
    void TearDown() override
    {
        front::close_all_toplevel_menus();
        menu2::ReleaseFonts();
        D3D_ShutdownGdiplus();
        front::reset_system_action_ports();
        data::slot_header_table().fill(data::slot_header_t{});
        std::filesystem::remove_all(write_folder() / "save");
        d3d_app_gl_test::TearDown();
    }

    void write_picture(int slot)
    {
        IDirect3DTexture9* texture = nullptr;
        ASSERT_EQ(device->CreateTexture(160, 90, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x)
                static_cast<D3DCOLOR*>(locked.pBits)[y * locked.Pitch / 4 + x] = picture_colour;
        texture->UnlockRect(0);
        IDirect3DSurface9* surface = nullptr;
        ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), S_OK);
        ASSERT_EQ(data::write_slot_thumbnail(surface, platform::text::utf8_to_cp932("ページ"), slot), 0);
        surface->Release();
        texture->Release();
    }

    target_pixels draw_menus()
    {
        EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        menu2::CWidgets::GetInstance().Draw();
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }

    // Whether some pixel of the rectangle is within `tolerance` of the colour in each channel.
    static bool shows(const target_pixels& shown, int left, int top, int right, int bottom, D3DCOLOR colour,
                      int tolerance = 8)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const D3DCOLOR c = shown.at(x, y);
                if (std::abs(red(c) - red(colour)) <= tolerance && std::abs(green(c) - green(colour)) <= tolerance &&
                    std::abs(blue(c) - blue(colour)) <= tolerance)
                    return true;
            }
        return false;
    }
};

TEST_F(save_load_menu_pixels, BothMenusDrawTheirSheetTabsSlotsAndPicture)
{
    struct menu_case {
        bool save;
        D3DCOLOR line_colour;
    };
    for (const menu_case c : {menu_case{true, 0xFF72869E}, menu_case{false, 0xFF9B7979}}) {
        SCOPED_TRACE(c.save);
        ASSERT_TRUE(c.save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        auto& menu = dynamic_cast<front::save_load_menu_t&>(*front::open_toplevel_menus().front());
        const front::save_load_layout_t& l = menu.layout();
        ASSERT_EQ(menu.current_page(), 0);
        const target_pixels shown = draw_menus();

        // The column divider, between the rows' lines.
        const int divider = int(l.grid_width * 0.5f + l.grid_x + 0.5f);
        const int mid_row = int(l.grid_y + l.slot_height * 3.5f);
        EXPECT_TRUE(shows(shown, divider - 1, mid_row, divider + 1, mid_row + 1, c.line_colour, 2));
        // A row line across the right column, away from any text.
        const int row_line = int(2 * l.slot_height + l.grid_y + 0.5f);
        EXPECT_TRUE(shows(shown, divider + 20, row_line - 1, divider + 21, row_line + 1, c.line_colour, 2));

        // Slot 2 (left column, third row) shows its picture whole.
        const float cell_x = l.grid_x, cell_y = l.grid_y + 2 * l.slot_height;
        const int thumb_cx = int(cell_x + l.thumb_x + l.thumb_width / 2);
        const int thumb_cy = int(cell_y + l.thumb_y + l.thumb_height / 2);
        EXPECT_EQ(shown.at(thumb_cx, thumb_cy) & 0xFFFFFF, picture_colour & 0xFFFFFF);
        EXPECT_EQ(shown.at(int(cell_x + l.thumb_x) + 2, int(cell_y + l.thumb_y) + 2) & 0xFFFFFF,
                  picture_colour & 0xFFFFFF);
        // Slot 1 has no picture file: nothing magenta there.
        const float slot1_y = l.grid_y + l.slot_height;
        EXPECT_FALSE(shows(shown, int(cell_x + l.thumb_x), int(slot1_y + l.thumb_y), int(cell_x + l.thumb_x + l.thumb_width),
                           int(slot1_y + l.thumb_y + l.thumb_height), picture_colour, 20));

        // The titles in their light green, left in each used slot.
        const front::slot_view_t* view = menu.slot_view(2);
        ASSERT_NE(view, nullptr);
        const int title_x = int(cell_x + view->texts[front::slot_element_title].x);
        const int title_y = int(cell_y + view->texts[front::slot_element_title].y);
        EXPECT_TRUE(shows(shown, title_x, title_y, title_x + 60, title_y + int(l.font_small) + 4, 0xFFC0FFC0, 24));

        // The shown page's tab is lit green; the next is not.
        const int tab_y = int(l.tab_row_y + l.tab_height / 2);
        const D3DCOLOR lit = shown.at(int(l.tab_row_x) + 4, tab_y);
        const D3DCOLOR plain = shown.at(int(l.tab_row_x + l.tab_width) + 4, tab_y);
        EXPECT_GT(green(lit) - green(plain), 60);

        // The load menu greys its empty slots' title; the save menu keeps them white.
        const front::slot_view_t* empty = menu.slot_view(3);
        ASSERT_NE(empty, nullptr);
        const float empty_y = l.grid_y + 3 * l.slot_height;
        const int empty_x = int(cell_x + empty->texts[front::slot_element_title].x);
        const int empty_top = int(empty_y + empty->texts[front::slot_element_title].y);
        const bool grey = shows(shown, empty_x, empty_top, empty_x + 60, empty_top + int(l.font_small) + 4, 0xFF808080, 12);
        const bool light = shows(shown, empty_x, empty_top, empty_x + 60, empty_top + int(l.font_small) + 4, 0xFFC0FFC0, 24);
        EXPECT_EQ(grey, !c.save);
        EXPECT_EQ(light, c.save);
        front::close_all_toplevel_menus();
    }
}

} // namespace
} // namespace orvane::test
