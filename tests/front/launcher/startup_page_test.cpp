// The launcher's settings page as a whole: its reset, its question, and the launcher's tab.
#include "front/launcher/startup_page.h"

#include "app/launcher/launcher.h"
#include "app/frame/scripted_frame.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "device/d3d/app/d3d_startup.h"
#include "front/launcher/display_settings.h"
#include "front/launcher/network_options.h"
#include "front/launcher/pad_selection.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Every value the page's changes and reset touch.
constexpr const char* page_values[] = {"PadEnable",    "PadState",    "PadIdentity", "ConnectNetwork", "AutoUpdate",
                                       "Vsync",        "EvrMode2",    "Fullscreen",  "ScreenWidth",    "ScreenHeight",
                                       "RefreshRate",  "DisplayAdapter", "DrawMode", "DepthFormat",    "FieldReduce",
                                       "CharReduce"};

// One 1920×1080 display with two modes, as the capability query would find it.
front::display_facts_t one_display()
{
    front::display_facts_t facts;
    facts.adapters.push_back({{1920, 1080, 60, D3DFMT_X8R8G8B8},
                              {{1280, 720, 60, D3DFMT_X8R8G8B8}, {1920, 1080, 60, D3DFMT_X8R8G8B8}}});
    facts.caps.CursorCaps = D3DCURSORCAPS_COLOR;
    facts.full_screen_32bit = true;
    facts.windowed = true;
    return facts;
}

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
        kept_params_ = d3d::startup_present_parameters();
        front::display_facts_reader() = [](D3DDEVTYPE) { return one_display(); };
        front::install_launcher_settings_page();
        page.body = app::launcher_settings().draw_settings_page;
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        app::launcher_settings() = {};
        settings = settings_t{};
        delete_page_values();
        front::display_facts_reader() = front::read_display_facts;
        d3d::startup_present_parameters() = kept_params_;
    }
    static void delete_page_values()
    {
        for (const char* name : page_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    // No vertical sync, pads off, the network off: every group away from its defaults.
    static void change_every_group(test::scripted_frame_t& frame)
    {
        frame.turn(front::vsync_check);
        ASSERT_EQ(reg_read_main_dword("Vsync", 1), 0u);
        frame.turn(front::pad_enable_check);
        frame.turn(front::connect_network_check);
        ASSERT_EQ(reg_read_main_dword("PadEnable", 1), 0u);
        ASSERT_EQ(settings.connect_network, 0u);
    }

    platform::win::dialog_t page;

private:
    D3DPRESENT_PARAMETERS kept_params_{};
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
    EXPECT_EQ(reg_read_main_dword("Vsync", 1), 0u);
}

TEST_F(StartupPage, TheResetOnYesRestoresTheDefaultsOfEveryGroup)
{
    test::scripted_frame_t frame(page);
    frame.turn();
    change_every_group(frame);
    platform::win::queue_dialog_answer(IDYES);
    frame.turn(front::reset_startup_page_button);
    for (const char* name : {"Vsync", "EvrMode2", "PadEnable", "PadState", "PadIdentity"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name << " deleted";
    EXPECT_TRUE(front::display_group().vsync);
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

// The launcher itself, answered from the scripted queue as a run of the program is: the settings
// tab, the vertical sync box, then the start button. The device of the next start goes without
// vertical sync.
TEST_F(StartupPage, AChoiceInTheLauncherReachesTheDeviceOfTheNextStart)
{
    constexpr int settings_tab_button = 1270 * 10 + app::settings_tab;
    for (int answer : {settings_tab_button, front::vsync_check, IDOK})
        platform::win::queue_dialog_answer(answer);
    EXPECT_EQ(app::run_launcher(), 1);
    EXPECT_EQ(reg_read_main_dword("Vsync", 1), 0u);
    EXPECT_EQ(d3d::startup_present_parameters().PresentationInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
    EXPECT_TRUE(d3d::startup_present_parameters().Windowed);
}
