// A framed scenario menu on the GL device: corners, edges and the tiled background from the
// frame parts, the cursor bar over the cursor row, and the scroll thumb and arrows where there
// is more to see.
#include "adv/menu/scenario_menu.h"
#include "device/d3d/resources/d3d_texture.h"

#include "adv_gl/scenario_gl_fixture.h"

#include <cstring>

namespace orvane::test {
namespace {

constexpr D3DCOLOR clear_colour = 0xFF000000;
constexpr D3DCOLOR background_colour = 0xFF202060;
constexpr D3DCOLOR edge_colour = 0xFF00C000;
constexpr D3DCOLOR corner_colour = 0xFFC00000;
// The scroll image's quarters: thumb caps, thumb, down arrow, up arrow.
constexpr D3DCOLOR cap_colour = 0xFFC0C000;
constexpr D3DCOLOR thumb_colour = 0xFFC000C0;
constexpr D3DCOLOR down_colour = 0xFF00C0C0;
constexpr D3DCOLOR up_colour = 0xFFC0C0C0;

class MenuPixels : public scenario_gl_test {
protected:
    void SetUp() override
    {
        scenario_gl_test::SetUp();
        adv::menu_globals() = {};
        adv::menu_globals().layoutRead = true;
        auto& parts = adv::menu_globals().defaultFrame;
        parts[0] = make_part([](UINT, UINT) { return background_colour; });
        parts[1] = make_part([](UINT, UINT) { return edge_colour; });
        parts[2] = make_part([](UINT, UINT) { return edge_colour; });
        parts[3] = make_part([](UINT, UINT) { return corner_colour; });
        parts[4] = make_part([](UINT x, UINT y) {
            return y < 8 ? (x < 8 ? cap_colour : thumb_colour) : (x < 8 ? down_colour : up_colour);
        });
    }

    void TearDown() override
    {
        adv::DestroyAllMenus();
        adv::ReleaseDefaultFrame();
        adv::menu_globals() = {};
        scenario_gl_test::TearDown();
    }

    template <typename Colour>
    static D3DTexture* make_part(Colour colour)
    {
        D3DTexture* texture = nullptr;
        EXPECT_EQ(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->plain_texture()->LockRect(0, &locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < 16; ++y)
            for (UINT x = 0; x < 16; ++x) {
                const D3DCOLOR texel = colour(x, y);
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &texel, 4);
            }
        texture->plain_texture()->UnlockRect(0);
        return texture;
    }

    // Six rows, three in sight, at the screen's scale.
    adv::CMenu* make_menu()
    {
        const int row = int(30 * core::view_scale());
        adv::CMenu* menu = (new adv::CMenu)->Create(200, row, nullptr, 0, adv::MENU_NO_INPUT_LOCK);
        for (int i = 0; i < 6; ++i) {
            adv::CMenuItem item;
            item.text = "Row " + std::to_string(i);
            menu->AddItem(item);
        }
        menu->x = 200;
        menu->width = 10 * row;
        menu->height = 3 * menu->itemHeight;
        menu->Layout();
        menu->Activate();
        return menu;
    }

    void draw_frame()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, clear_colour, 1.0f, 0), S_OK);
        adv::CMenu::Update(0);
        adv::CMenu::DrawAll();
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    static POINT middle(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    // Near the colour in every channel (linear filtering at the larger screen blends the edges).
    static bool near(D3DCOLOR a, D3DCOLOR b)
    {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 24)
                return false;
        return true;
    }
};

TEST_P(MenuPixels, TheFrameTheCursorBarAndTheScrollParts)
{
    adv::CMenu* menu = make_menu();
    draw_frame();
    const auto picture = read_render_target(device);
    const RECT& outer = menu->outerRect;
    const RECT& inner = menu->innerRect;
    const int scaled_corner = int(8 * float(menu->itemHeight) / 30);
    EXPECT_TRUE(near(picture.at(outer.left + 1, outer.top + 1), corner_colour));
    EXPECT_TRUE(near(picture.at(outer.right - 2, outer.bottom - 2), corner_colour));
    EXPECT_TRUE(near(picture.at(outer.left + 1, inner.top + scaled_corner + 4), edge_colour));
    EXPECT_TRUE(near(picture.at(inner.left + 40, outer.top + 1), edge_colour));
    // The cursor bar adds blue over the first row; the third row shows the background alone.
    const int x = inner.left + 7 * menu->itemHeight;
    const D3DCOLOR under_bar = picture.at(x, inner.top + menu->itemHeight / 2);
    const D3DCOLOR plain = picture.at(x, inner.top + 5 * menu->itemHeight / 2);
    EXPECT_TRUE(near(plain, background_colour)) << std::hex << plain;
    EXPECT_GT(int(under_bar & 0xFF), int(plain & 0xFF) + 0x60) << std::hex << under_bar;
    // Row text is drawn inside the content.
    int ink = 0;
    for (int y = inner.top; y < inner.top + menu->itemHeight; ++y)
        for (int px = inner.left; px < inner.left + 3 * menu->itemHeight; ++px)
            ink += (picture.at(px, y) >> 8 & 0xFF) > 0xA0;
    EXPECT_GT(ink, 10);
    // More rows below: the thumb at the top of its track and the down arrow, no up arrow.
    ASSERT_GT(menu->thumbRect.bottom, menu->thumbRect.top);
    EXPECT_TRUE(near(picture.at(middle(menu->thumbRect).x, middle(menu->thumbRect).y), thumb_colour));
    ASSERT_GT(menu->downArrowRect.bottom, menu->downArrowRect.top);
    EXPECT_TRUE(near(picture.at(middle(menu->downArrowRect).x, middle(menu->downArrowRect).y), down_colour));
    EXPECT_EQ(menu->upArrowRect.bottom, 0);

    menu->MoveCursor(5);
    draw_frame();
    const auto scrolled = read_render_target(device);
    EXPECT_EQ(menu->downArrowRect.bottom, 0);
    ASSERT_GT(menu->upArrowRect.bottom, menu->upArrowRect.top);
    EXPECT_TRUE(near(scrolled.at(middle(menu->upArrowRect).x, middle(menu->upArrowRect).y), up_colour));
    EXPECT_GT(middle(menu->thumbRect).y, (inner.top + inner.bottom) / 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPixels, testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}));

} // namespace
} // namespace orvane::test
