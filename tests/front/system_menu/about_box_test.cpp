#include "front/system_menu/about_box.h"

#include "app/online/login_params.h"
#include "app/frame/scripted_frame.h"
#include "app/window/window_commands.h"
#include "app/window/window_services.h"
#include "front/system_menu/shell_services.h"
#include "platform/win/window.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using platform::text::utf8_to_cp932;

TEST(AboutBox, TheVersionHasARevisionLetterOnlyWhenThereIsOneAndTheNicknameALineOfItsOwn)
{
    version_about_t about;
    about.description = u"ローヴィク";
    about.legal_notice = u"(C) Marlinn Works";
    about.major = 1;
    about.minor = 5;
    EXPECT_EQ(front::about_text(about, nullptr), utf8_to_cp932("ローヴィク Ver.1.05\r\n(C) Marlinn Works"));
    about.build = 2;
    EXPECT_EQ(front::about_text(about, "rin"), utf8_to_cp932("ローヴィク Ver.1.05b\r\n(C) Marlinn Works\r\n　'rin' でログインしています。"));
}

TEST(AboutBox, ShowsTheTextLineByLineAndOkEndsItWithZero)
{
    app::set_login_state({{"nickname", "rin"}}, false);
    const auto dialog = front::about_dialog();
    app::set_login_state({}, false);
    EXPECT_EQ(dialog.title, std::string(version_file_description()) + utf8_to_cp932("について"));
    test::scripted_frame_t frame(dialog);
    frame.turn();
    ASSERT_EQ(frame.texts.size(), 3u);
    EXPECT_EQ(frame.texts[0].find(" Ver."), std::string(version_file_description()).size()) << frame.texts[0];
    EXPECT_EQ(frame.texts[2], utf8_to_cp932("　'rin' でログインしています。"));
    EXPECT_FALSE(frame.result);
    frame.turn(IDOK);
    EXPECT_EQ(frame.result, std::optional<int>(0));
}

TEST(AboutBox, TheWindowMenuOpensIt)
{
    platform::win::use_headless_video();
    platform::win::clear_shown_dialogs();
    front::install_shell_services();
    app::run_window_command(platform::win::early_window(), app::command_version, 0);
    app::reset_window_services();
    ASSERT_EQ(platform::win::shown_dialogs().size(), 1u);
    EXPECT_EQ(platform::win::shown_dialogs()[0].title, front::about_dialog().title);
    EXPECT_EQ(platform::win::shown_dialogs()[0].result, 0);
    platform::win::clear_shown_dialogs();
}

} // namespace
