// The launcher's settings page as a whole: its reset, its question, and the launcher's tab.
#include "front/startup_page.h"

#include "app/launcher.h"
#include "app/scripted_frame.h"
#include "foundation/registry.h"
#include "foundation/settings.h"
#include "front/network_options.h"
#include "front/pad_selection.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every value the page's reset touches.
constexpr const char* page_values[] = {"PadEnable", "PadState", "PadIdentity", "ConnectNetwork", "AutoUpdate"};

class StartupPage : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        ASSERT_NE(platform::win::early_window(), nullptr);
        platform::win::clear_dialog_answers();
        platform::win::clear_shown_dialogs();
        platform::dinput::reset_input_devices();
        delete_page_values();
        front::install_launcher_settings_page();
        page.body = app::launcher_settings().draw_settings_page;
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        app::launcher_settings() = {};
        settings = settings_t{};
        delete_page_values();
    }
    static void delete_page_values()
    {
        for (const char* name : page_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    // Pads off, the network off: every group away from its defaults.
    static void change_every_group(test::scripted_frame_t& frame)
    {
        frame.turn(front::pad_enable_check);
        frame.turn(front::connect_network_check);
        ASSERT_EQ(reg_read_main_dword("PadEnable", 1), 0u);
        ASSERT_EQ(settings.connect_network, 0u);
    }

    platform::win::dialog_t page;
};

TEST_F(StartupPage, TheResetAsksFirstAndNoKeepsEverything)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    change_every_group(frame);
    platform::win::queue_dialog_answer(IDNO);
    frame.turn(front::reset_startup_page_button);
    const auto& question = platform::win::shown_dialogs().back();
    EXPECT_EQ(platform::text::cp932_to_utf8(question.title), "確認");
    EXPECT_EQ(platform::text::cp932_to_utf8(question.text), "このページの設定を全て初期設定に戻しますか？");
    EXPECT_EQ(question.result, IDNO);
    EXPECT_EQ(reg_read_main_dword("PadEnable", 1), 0u);
    EXPECT_EQ(settings.connect_network, 0u);
}

TEST_F(StartupPage, TheResetOnYesRestoresTheDefaultsOfEveryGroup)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    change_every_group(frame);
    platform::win::queue_dialog_answer(IDYES);
    frame.turn(front::reset_startup_page_button);
    for (const char* name : {"PadEnable", "PadState", "PadIdentity"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name << " deleted";
    EXPECT_TRUE(front::pad_group().enabled);
    EXPECT_EQ(settings.connect_network, 1u);
    EXPECT_EQ(reg_read_main_dword("ConnectNetwork", 7), 1u);
    EXPECT_EQ(reg_read_main_dword("AutoUpdate", 7), 1u);
}

TEST_F(StartupPage, NobodyOnAHeadlessDisplayKeepsTheSettings)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    change_every_group(frame);
    frame.turn(front::reset_startup_page_button); // the question's default button is No
    EXPECT_EQ(reg_read_main_dword("PadEnable", 1), 0u);
}

} // namespace
