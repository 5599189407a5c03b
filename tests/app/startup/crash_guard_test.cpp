#include "app/startup/crash_guard.h"
#include "app/window/dialog_mode.h"
#include "app/process/shell_state.h"

#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/fs/folders.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace orvane;
namespace win = orvane::platform::win;

class CrashGuard : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::use_headless_video();
        ASSERT_NE(win::early_window(), nullptr);
        for (const char* name : {"SafetyQuit", "SafetyPause", "PauseInactive"})
            reg_delete_value(settings_key::product, "main", name);
        settings = settings_t{};
        win::clear_dialog_answers();
        win::clear_shown_dialogs();
    }
    void TearDown() override { win::clear_dialog_answers(); }

    static bool stored(const char* name) { return reg_value_exists("main", name); }
};

TEST_F(CrashGuard, ANormalPreviousEndShowsNothing)
{
    EXPECT_TRUE(app::pass_crash_guard());
    EXPECT_TRUE(win::shown_dialogs().empty());
    app::mark_run_ended_normally();
    EXPECT_TRUE(app::pass_crash_guard());
    EXPECT_TRUE(win::shown_dialogs().empty());
}

TEST_F(CrashGuard, StartingTheGameClearsTheFlagAndABackgroundCrashMakesTheGamePauseInactive)
{
    app::mark_run_started();
    reg_write_dword("main", "SafetyPause", 1);
    win::queue_dialog_answer(app::crash_guard_start_game);
    EXPECT_TRUE(app::pass_crash_guard());
    ASSERT_EQ(win::shown_dialogs().size(), 1u);
    EXPECT_EQ(reg_read_dword("main", "SafetyQuit"), 0u);
    EXPECT_EQ(reg_read_dword("main", "PauseInactive"), 1u);
    EXPECT_EQ(settings.pause_inactive, 1u);
}

TEST_F(CrashGuard, ReturningToTheDesktopEndsTheStartAndKeepsTheFlag)
{
    app::mark_run_started();
    win::queue_dialog_answer(app::crash_guard_return);
    EXPECT_FALSE(app::pass_crash_guard());
    EXPECT_EQ(reg_read_dword("main", "SafetyQuit"), 1u);
    EXPECT_FALSE(stored("PauseInactive")); // the crashed run was not in the background
    EXPECT_EQ(settings.pause_inactive, 0u);
}

TEST_F(CrashGuard, TheSupportMailAddressCarriesSubjectAndBodyEscaped)
{
    EXPECT_EQ(app::support_mail_url(),
              "mailto:support@marlinnworks.example?subject=lorvik_1:%E3%82%B5%E3%83%9D%E3%83%BC%E3%83%88"
              "%E4%BE%9D%E9%A0%BC&body=%0D%0ACtrl%E3%82%AD%E3%83%BC%E3%82%92%E6%8A%BC%E3%81%97%E3%81%AA"
              "%E3%81%8C%E3%82%89%E3%80%81V%E3%82%92%E6%8A%BC%E3%81%97%E3%81%A6%E3%81%8F%E3%81%A0%E3%81"
              "%95%E3%81%84%E3%80%82%0D%0A%E5%89%8D%E5%9B%9E%E5%8B%95%E4%BD%9C%E6%99%82%E3%81%AE%E3%83"
              "%AC%E3%83%9D%E3%83%BC%E3%83%88%E3%81%8C%E8%B2%BC%E3%82%8A%E4%BB%98%E3%81%91%E3%82%89%E3"
              "%82%8C%E3%81%BE%E3%81%99%E3%80%82%0D%0A");
}

// The mail button of the notice: the log goes to the clipboard, and the address reaches the
// desktop's handler as one argument (a stand-in handler records what it was given).
TEST_F(CrashGuard, TheMailButtonPutsTheLogOnTheClipboardAndHandsTheAddressToTheDesktop)
{
    test::temp_folder bin;
    const auto handler = bin / "xdg-open";
    test::write_file_bytes(handler, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.args\"\n");
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.path().string() + ":" + old_path).c_str(), 1);

    log_start();
    log_printf("last run's report");
    app::mark_run_started();
    win::queue_dialog_answer(app::crash_guard_support_mail);
    win::queue_dialog_answer(app::crash_guard_start_game);
    EXPECT_TRUE(app::pass_crash_guard());
    setenv("PATH", old_path.c_str(), 1);

    EXPECT_EQ(win::clipboard_text(), "last run's report\r\n");
    const auto recorded = bin / "xdg-open.args";
    for (int wait = 0; wait < 200 && !std::filesystem::exists(recorded); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the handler finishes its write
    EXPECT_EQ(test::read_file_bytes(recorded), "1|" + app::support_mail_url());
}

class DialogMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::reset_shell_state();
        app::reset_dialog_mode();
        app::dialog_mode_parts().set_device_dialog_mode = [this](bool on) {
            device_calls.push_back(on);
            return S_OK;
        };
        log_start();
    }
    void TearDown() override { app::reset_dialog_mode(); }

    std::vector<bool> device_calls;
};

TEST_F(DialogMode, NestedRequestsSwitchTheDeviceOnceAndPauseUntilTheLastEnds)
{
    EXPECT_EQ(EnableDialogBox(true), S_OK);
    EXPECT_EQ(app::paused, 1);
    EXPECT_EQ(app::dialog_mode, 1);
    EXPECT_EQ(EnableDialogBox(true), 1);
    EXPECT_EQ(EnableDialogBox(false), 1);
    EXPECT_EQ(app::paused, 1);
    EXPECT_EQ(app::dialog_mode, 1);
    EXPECT_EQ(EnableDialogBox(false), S_OK);
    EXPECT_EQ(app::paused, 0);
    EXPECT_EQ(app::dialog_mode, 0);
    EXPECT_EQ(device_calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(test::read_file_bytes(log_file_path()),
              "EnableDialogBox(true): warning: 0x00000001\r\nEnableDialogBox(false): warning: 0x00000001\r\n");
}

TEST_F(DialogMode, AnActiveDisguiseKeepsTheGamePausedAndDeviceErrorsAreLogged)
{
    app::dialog_mode_parts().disguise_active = [] { return true; };
    app::dialog_mode_parts().set_device_dialog_mode = [](bool) { return E_NOTIMPL; };
    EnableDialogBox(true);
    EnableDialogBox(false);
    EXPECT_EQ(app::paused, 1);
    EXPECT_NE(test::read_file_bytes(log_file_path()).find("EnableDialogBox(false): error: E_NOTIMPL"),
              std::string::npos);
}

} // namespace
