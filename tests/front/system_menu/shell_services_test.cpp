#include "front/system_menu/shell_services.h"

#include "app/frame/scripted_frame.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

namespace {

bool shows(const test::scripted_frame_t& frame, const char* utf8)
{
    const std::string text = platform::text::utf8_to_cp932(utf8);
    return std::find(frame.texts.begin(), frame.texts.end(), text) != frame.texts.end();
}

} // namespace

TEST(ScreenModeError, TellsWhichSwitchFailedAndEndsTheGameOnRequest)
{
    const auto to_window = front::screen_mode_error_dialog(true);
    test::scripted_frame_t window_frame(to_window);
    window_frame.turn(front::end_game);
    EXPECT_TRUE(shows(window_frame, "ウィンドウモードへの切り替えに失敗しました。"));
    EXPECT_FALSE(shows(window_frame, "フルスクリーンモードへの切り替えに失敗しました。"));
    EXPECT_EQ(window_frame.result, std::optional<int>(front::end_game));

    const auto to_full_screen = front::screen_mode_error_dialog(false);
    test::scripted_frame_t full_frame(to_full_screen);
    full_frame.turn(front::resume_game);
    EXPECT_TRUE(shows(full_frame, "フルスクリーンモードへの切り替えに失敗しました。"));
    EXPECT_EQ(full_frame.texts.size(), 3u); // with the hint on the resolution
    EXPECT_EQ(full_frame.result, std::optional<int>(front::resume_game));
    EXPECT_EQ(to_full_screen.cancel_command, front::resume_game);
}
