// The open backlog over a scene on the GL device: the scene dimmed, the rows' text, the
// highlight of the selected row, and the up arrow and scroll thumb cut from "frame4".
#include "adv/backlog/backlog.h"
#include "adv/backlog/backlog_window.h"
#include "adv/message/message_window.h"
#include "platform/fs/folders.h"
#include "platform/text/cp932.h"

#include "adv_gl/scenario_gl_fixture.h"

#include <stb_image_write.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace orvane::test {
namespace {

constexpr D3DCOLOR scene_colour = 0xFF60A060;
// The quarters of the parts' picture: thumb top left unused here, thumb top right, down arrow
// bottom left, up arrow bottom right.
constexpr std::uint32_t thumb_rgb = 0xE000E0;
constexpr std::uint32_t down_rgb = 0x00E0E0;
constexpr std::uint32_t up_rgb = 0xE0E000;
constexpr int parts_side = 32;

struct rgb_t {
    int r, g, b;
};

rgb_t rgb(D3DCOLOR c)
{
    return {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)};
}

class BacklogPixels : public scenario_gl_test {
protected:
    void SetUp() override
    {
        scenario_gl_test::SetUp();
        settings.adv_effect_enable = 0; // no fades: the window shows at once
        write_parts();
        adv::install_backlog();
        const std::string line = platform::text::utf8_to_cp932("あいうえおかきくけこ");
        const adv::MESSAGE_FONT_DESC font = adv::current_slot().fontDesc;
        for (int i = 0; i < 10; ++i)
            adv::GetBacklog().records.push_back({"", "", {}, font, {line}});
    }
    void TearDown() override
    {
        adv::GetBacklog().Clear();
        adv::ClearFontCache();
        std::error_code ignored;
        std::filesystem::remove(parts_file(), ignored);
        scenario_gl_test::TearDown();
    }

    static std::filesystem::path parts_file() { return platform::fs::module_path().parent_path() / "bmp/frame4.png"; }

    static void write_parts()
    {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < parts_side; ++y)
            for (int x = 0; x < parts_side; ++x) {
                const bool right = x >= parts_side / 2, bottom = y >= parts_side / 2;
                const std::uint32_t c = !bottom ? (right ? thumb_rgb : 0x808080) : (right ? up_rgb : down_rgb);
                rgba.insert(rgba.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 0xFF});
            }
        std::filesystem::create_directories(parts_file().parent_path());
        ASSERT_TRUE(stbi_write_png(parts_file().string().c_str(), parts_side, parts_side, 4, rgba.data(), parts_side * 4));
    }

    void draw_frame()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, scene_colour, 1.0f, 0), S_OK);
        adv::GetBacklog().Draw();
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    // Pixels of a rectangle brighter than the dimmed scene on every channel: the rows' text.
    int bright_pixels(int left, int top, int right, int bottom)
    {
        const auto all = read_render_target(device);
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const rgb_t c = rgb(all.at(x, y));
                count += c.r > 0xC0 && c.g > 0xC0 && c.b > 0xC0;
            }
        return count;
    }
};

TEST_P(BacklogPixels, TheOpenBacklogDimsTheSceneHighlightsTheSelectionAndShowsTheThumbAtItsPlace)
{
    adv::CBacklog& backlog = adv::GetBacklog();
    backlog.Open(false);
    ASSERT_EQ(backlog.window->top, 6);
    draw_frame();

    const rgb_t scene = rgb(scene_colour);
    const rgb_t dimmed = rgb(pixel(20, 20));
    EXPECT_LT(dimmed.g, scene.g * 3 / 4) << "the scene behind is dimmed";
    EXPECT_GT(dimmed.g, scene.g / 3);
    const rgb_t lit = rgb(pixel(20, 720 - 20));
    EXPECT_GT(lit.b, dimmed.b + 60) << "the selected row (the newest, at the bottom) is lit in blue";
    EXPECT_NEAR(lit.g, dimmed.g, 12);

    const int row_height = 720 / 4;
    const int cs = adv::message_cell_size();
    const int x0 = (1280 - 28 * cs) / 2;
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(bright_pixels(x0 - cs, row * row_height, x0 + 12 * cs, (row + 1) * row_height), 40) << row;
    EXPECT_EQ(bright_pixels(x0 + 14 * cs, 0, 1280 - 40, 720), 0) << "the lines are ten characters long";

    // At the newest records the thumb stands at the track's end, the up arrow shows, the down
    // arrow does not.
    const int half = parts_side / 2;
    const int track_top = half, track_length = 720 - 3 * half;
    const int thumb_x = 1280 - half + 4;
    EXPECT_EQ(pixel(thumb_x, track_top + track_length + half / 2) & 0xFFFFFF, thumb_rgb);
    EXPECT_NE(pixel(thumb_x, track_top + half / 2) & 0xFFFFFF, thumb_rgb);
    EXPECT_EQ(pixel(1280 - half / 2, half / 2) & 0xFFFFFF, up_rgb);
    EXPECT_NE(pixel(1280 - half / 2, 720 - half / 2) & 0xFFFFFF, down_rgb);

    // A page up moves the view: the thumb goes half way up and the down arrow shows.
    ASSERT_TRUE(backlog.ScrollUp(adv::scroll_page));
    draw_frame();
    EXPECT_EQ(pixel(thumb_x, track_top + track_length / 2 + half / 2) & 0xFFFFFF, thumb_rgb);
    EXPECT_EQ(pixel(1280 - half / 2, 720 - half / 2) & 0xFFFFFF, down_rgb);
}

INSTANTIATE_TEST_SUITE_P(Screens, BacklogPixels, testing::Values(std::pair{1280, 720}));

} // namespace
} // namespace orvane::test
