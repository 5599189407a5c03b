#include "platform/win/dialog.h"
#include "platform/win/modeless_dialog.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace orvane;

LRESULT plain_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

bool whitish(std::uint32_t pixel)
{
    return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) > 200;
}

TEST(ModelessDialogOnScreen, ItsWindowIsDrawnOnWhatTheWindowHolds)
{
    HWND window = platform::win::create_main_window("modeless", 640, 360, plain_procedure);
    ASSERT_NE(window, nullptr);
    platform::win::dialog_t dialog;
    dialog.title = "Value List";
    dialog.body = [](platform::win::dialog_frame_t& frame) {
        frame.table(1, {{"No.", 0}, {"Name", 120}}, {{"0", "RoadTaken"}, {"1", "Debt"}});
    };
    ASSERT_TRUE(platform::win::open_modeless_dialog(dialog));
    platform::win::keep_dialog_pictures(true);
    // A few turns: the font takes the characters shown, the window its size.
    for (int turn = 0; turn < 4; ++turn)
        platform::win::draw_modeless_dialogs();
    platform::win::keep_dialog_pictures(false);
    int width = 0, height = 0;
    const auto picture = platform::win::last_dialog_picture(width, height);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 360);
    EXPECT_GT(std::count_if(picture.begin(), picture.end(), whitish), 100) << "the texts of the table";
    if (const char* keep = std::getenv("ORVANE_KEEP_PICTURE")) {
        std::vector<std::uint8_t> rgb;
        for (const std::uint32_t pixel : picture)
            rgb.insert(rgb.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)});
        stbi_write_png(keep, width, height, 3, rgb.data(), width * 3);
    }
    platform::win::close_modeless_dialog("Value List");
    platform::win::draw_modeless_dialogs();
}

} // namespace
