#include "app/window/window_placement.h"

#include "foundation/settings/registry.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace orvane;

// Lets the X server apply what was asked of it.
void settle()
{
    for (int turn = 0; turn < 20; ++turn) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

POINT top_left(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    return POINT{outer.left, outer.top};
}

SIZE client_size(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

TEST(MainWindowOnScreen, OpensAtTheStoredPlacementGoesFullScreenAndBackAndIsPictured)
{
    const RECT stored{120, 90, 760, 450};
    ASSERT_TRUE(reg_write_value(settings_key::product, "main", "WindowRect", REG_BINARY, &stored, sizeof stored));
    app::reset_window_placement();
    HWND window = app::create_placed_main_window("placement", 640, 360, DefWindowProc);
    ASSERT_NE(window, nullptr);
    settle();
    EXPECT_EQ(top_left(window).x, 120);
    EXPECT_EQ(top_left(window).y, 90);

    ASSERT_TRUE(app::switch_screen_mode(window, app::full_screen_mode));
    settle();
    EXPECT_EQ(platform::win::screen_mode(window), platform::win::screen_mode_t::full_screen);
    EXPECT_EQ(app::windowed_now, 0);
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    EXPECT_EQ(client_size(window).cx, display.w);
    EXPECT_EQ(client_size(window).cy, display.h);

    ASSERT_TRUE(app::toggle_screen_mode(window));
    settle();
    EXPECT_EQ(platform::win::screen_mode(window), platform::win::screen_mode_t::windowed);
    EXPECT_EQ(app::windowed_now, 1);
    EXPECT_EQ(client_size(window).cx, 640);
    EXPECT_EQ(client_size(window).cy, 360);
    EXPECT_EQ(top_left(window).x, 120);
    EXPECT_EQ(top_left(window).y, 90);

    // The screenshot: a dialog drawn over the window, a few turns so that it has its size.
    platform::win::dialog_t dialog;
    dialog.title = "lorvik_1";
    dialog.body = [](platform::win::dialog_frame_t& frame) {
        frame.text("Screenshot");
        frame.button(100, "Again");
        if (frame.button(IDOK, "OK"))
            frame.end(IDOK);
    };
    platform::win::keep_dialog_pictures(true);
    for (int answer : {100, 100, IDOK})
        platform::win::queue_dialog_answer(answer);
    EXPECT_EQ(platform::win::run_modal_dialog(window, dialog), IDOK);
    platform::win::keep_dialog_pictures(false);
    int width = 0, height = 0;
    const auto picture = platform::win::last_dialog_picture(width, height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 360);
    const auto [darkest, brightest] = std::minmax_element(picture.begin(), picture.end(), [](auto a, auto b) {
        return (a & 0xFF) < (b & 0xFF);
    });
    EXPECT_LT(*darkest & 0xFF, (*brightest & 0xFF)); // the box stands out from the backdrop

    test::temp_folder folder;
    std::vector<std::uint8_t> rgb;
    for (const std::uint32_t pixel : picture)
        rgb.insert(rgb.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
    const auto file = folder / "main_window.png";
    ASSERT_TRUE(stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    reg_delete_value(settings_key::product, "main", "WindowRect");
}

} // namespace
