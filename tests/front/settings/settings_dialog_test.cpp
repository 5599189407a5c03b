// The settings dialog's tab frame with stand-in pages: which tab opens, and when pages store.
#include "front/settings/settings_dialog.h"

#include "app/window/private_messages.h"
#include "app/frame/scripted_frame.h"
#include "front/save_load/script_menu_port.h"
#include "script/system_ports.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

class SettingsDialog : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        ASSERT_NE(platform::win::early_window(), nullptr);
        platform::win::clear_dialog_answers();
        drain_messages();
        for (int tab = 0; tab < 5; ++tab) {
            kept_[tab] = front::settings_page(tab);
            front::settings_page(tab) = {
                [this, tab] { events.push_back("open " + std::to_string(tab)); },
                [this, tab](platform::win::dialog_frame_t&) { ++drawn[tab]; },
                [this, tab] { events.push_back("close " + std::to_string(tab)); },
            };
        }
        front::selected_settings_tab() = 0;
    }
    void TearDown() override
    {
        for (int tab = 0; tab < 5; ++tab)
            front::settings_page(tab) = kept_[tab];
        front::selected_settings_tab() = 0;
        platform::win::clear_dialog_answers();
        script::ports::front_end.uninstall();
    }
    static bool drain_messages()
    {
        bool notice = false;
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            notice = notice || message.message == app::WM_APP_SETTINGS_CHANGED;
        return notice;
    }

    std::vector<std::string> events;
    int drawn[5] = {};

private:
    front::settings_page_t kept_[5];
};

TEST_F(SettingsDialog, TheCommandPicksTheTabAndAnyOtherValueKeepsTheLastOne)
{
    struct case_t {
        int remembered;
        int command;
        int shown;
    };
    for (const case_t& c : {case_t{0, 41014, 3}, case_t{1, 41012, 0}, case_t{2, 41011, 4}, case_t{1, 0, 1},
                            case_t{3, 41016, 3}, case_t{4, 41013, 1}}) {
        events.clear();
        front::selected_settings_tab() = c.remembered;
        front::settings_frame_t shown(c.command);
        platform::win::dialog_t dialog;
        dialog.body = [&shown](platform::win::dialog_frame_t& frame) { shown.draw(frame); };
        test::scripted_frame_t frame(dialog);
        frame.turn();
        EXPECT_EQ(frame.shown_tab, front::settings_tab_commands[std::size_t(c.shown)]) << c.command;
        EXPECT_EQ(drawn[c.shown], 1) << c.command;
        shown.close();
        EXPECT_EQ(events, (std::vector<std::string>{"open " + std::to_string(c.shown), "close " + std::to_string(c.shown)}));
        drawn[c.shown] = 0;
    }
}

TEST_F(SettingsDialog, ATabChangeClosesThePageLeftBeforeTheNextOpens)
{
    front::settings_frame_t shown(front::settings_command_message);
    platform::win::dialog_t dialog;
    dialog.body = [&shown](platform::win::dialog_frame_t& frame) { shown.draw(frame); };
    test::scripted_frame_t frame(dialog);
    frame.turn();
    frame.turn(front::settings_command_voice);
    EXPECT_EQ(front::selected_settings_tab(), 2);
    frame.turn(IDOK);
    EXPECT_EQ(frame.result, 0);
    shown.close();
    shown.close(); // a second close finds no page
    EXPECT_EQ(events, (std::vector<std::string>{"open 1", "close 1", "open 2", "close 2"}));
}

// Run as the program runs it: the scripted queue picks the tab, then closes; the tab is
// remembered for the next opening and the main window hears that settings may have changed.
TEST_F(SettingsDialog, TheDialogRemembersItsTabAndNotifiesTheWindow)
{
    for (int answer : {front::settings_command_message, IDOK})
        platform::win::queue_dialog_answer(answer);
    EXPECT_EQ(front::open_settings_dialog(front::settings_command_sound), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"open 0", "close 0", "open 1", "close 1"}));
    EXPECT_EQ(front::selected_settings_tab(), 1);
    EXPECT_TRUE(drain_messages());
}

TEST_F(SettingsDialog, AnEndNoButtonTookStillStoresThePage)
{
    platform::win::queue_dialog_answer(9999);
    front::open_settings_dialog(front::settings_command_other);
    EXPECT_EQ(events, (std::vector<std::string>{"open 3", "close 3"}));
}

TEST_F(SettingsDialog, TheScriptAlwaysOpensTheSoundPage)
{
    front::install_script_menu_port();
    front::selected_settings_tab() = 1;
    platform::win::queue_dialog_answer(IDOK);
    script::ports::front_end->open_config(front::settings_command_sound);
    EXPECT_EQ(events, (std::vector<std::string>{"open 0", "close 0"}));
}

} // namespace
