#include "app/window/window_fixture.h"

#include "platform/text/cp932.h"

#include <optional>
#include <string>
#include <tuple>

namespace {

using namespace orvane;
using namespace orvane::app;
using Window = test::main_window_fixture;
using platform::text::utf8_to_cp932;

std::optional<std::uint32_t> stored(const char* name)
{
    std::uint32_t value = 0, size = 0;
    if (!reg_read_value("main", name, &value, sizeof value, &size) || size != sizeof value)
        return std::nullopt;
    return value;
}

bool greyed(HMENU menu, UINT item, UINT by = MF_BYCOMMAND)
{
    return (GetMenuState(menu, item, by) & MF_GRAYED) != 0;
}

} // namespace

TEST_F(Window, F12StoresTheBattleTextsOnlyOnceTheyLeftTheDefault)
{
    command(command_battle_texts);
    // The settings record is the one live value the camp's options read too.
    EXPECT_EQ(settings.btl_text_visible, 0u);
    EXPECT_EQ(stored("BtlTextVisible"), std::optional<std::uint32_t>(0));
    command(command_battle_texts);
    EXPECT_EQ(settings.btl_text_visible, 1u);
    EXPECT_EQ(stored("BtlTextVisible"), std::optional<std::uint32_t>(1));
    EXPECT_EQ(posted(WM_APP_SETTINGS_CHANGED).size(), 2u);
}

TEST_F(Window, CaptureFormatCommandsSetAndStoreTheFormat)
{
    for (const auto& [number, format] : {std::pair{command_capture_jpeg, 1u}, {command_capture_bmp, 0u},
                                         {command_capture_png, 3u}}) {
        command(number);
        EXPECT_EQ(settings.capture_format, format);
        EXPECT_EQ(stored("CaptureFormat"), std::optional<std::uint32_t>(format));
    }
}

TEST_F(Window, SaveAndLoadCommandsReachTheFrontEndWithTheirModes)
{
    std::vector<std::tuple<UINT, int, int>> calls;
    window_services().save_load_command = [&](UINT number, int mode, int quick) { calls.emplace_back(number, mode, quick); };
    command(command_quick_load);
    command(command_quick_save);
    command(40205, 0x7F00);
    command(40405, 0x7F01);
    command(40210);
    const std::vector<std::tuple<UINT, int, int>> expected = {
        {40200, 1, -1}, {40400, -1, -1}, {40205, 1, 0}, {40405, -1, 0}, {40210, 0, 0}};
    EXPECT_EQ(calls, expected);
}

TEST_F(Window, ADisguiseLetsOnlyItsOwnCommandsThrough)
{
    int titles = 0, toggles = 0;
    bool disguised = true;
    window_services().disguise_active = [&] { return disguised; };
    window_services().ask_return_to_title = [&] { ++titles; };
    window_services().toggle_disguise = [&] {
        ++toggles;
        disguised = false;
    };
    paused = 1;
    command(command_return_to_title);
    command(command_status_overlay);
    EXPECT_EQ(titles, 0);
    command(command_end_disguise);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(paused, 0);
    command(command_end_disguise); // only while one is active
    EXPECT_EQ(toggles, 1);
    command(command_return_to_title);
    EXPECT_EQ(titles, 1);
}

TEST_F(Window, TheSystemMenuOpensOnlyWhenTheScenarioAllowsIt)
{
    int toggles = 0;
    scenario_menu_flags_t flags;
    window_services().scenario_flags = [&] { return flags; };
    window_services().toggle_system_menu = [&] { return ++toggles > 0; };
    command(command_system_menu);
    EXPECT_EQ(toggles, 0);
    flags.system_menu = true;
    command(command_system_menu);
    EXPECT_EQ(toggles, 1);
}

TEST_F(Window, TheQuitCommandAsksThroughTheClose)
{
    command(command_quit);
    EXPECT_EQ(posted(WM_APP_CLOSE_NOW).size(), 1u); // no front end: closed without a question
    EXPECT_EQ(closing, 0);
}

TEST_F(Window, OpeningTheFileMenuSetsItsItemsFromTheScenario)
{
    HMENU menu = load_main_menu();
    SetMenu(window, menu);
    main_menu = menu;
    scenario_menu_flags_t flags;
    flags.load = true;
    window_services().scenario_flags = [&] { return flags; };
    bool quick_save = false;
    window_services().quick_save_exists = [&] { return quick_save; };
    window_services().list_save_slots = [](const window_services_t::slot_text_writer_t& writer) {
        writer(40200, "001 2026/01/02 03:04 saved");
    };
    HMENU file = GetSubMenu(menu, 0);
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_FALSE(greyed(file, 0, MF_BYPOSITION)); // load
    EXPECT_TRUE(greyed(file, 1, MF_BYPOSITION));  // save
    EXPECT_TRUE(greyed(menu, command_quick_load));
    EXPECT_TRUE(greyed(menu, command_return_to_title));
    EXPECT_FALSE(greyed(menu, command_quit));
    EXPECT_EQ(menu_item_text(menu, 40200, MF_BYCOMMAND), "001 2026/01/02 03:04 saved");
    EXPECT_EQ(menu_item_text(menu, command_switch_screen_mode, MF_BYCOMMAND),
              utf8_to_cp932("フルスクリーンにする") + "\tAlt+Enter");
    EXPECT_NE(GetMenuState(menu, command_capture_png, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(menu, 41028, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND); // no manual to show

    quick_save = true;
    window_services().message_box_open = [] { return true; };
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_TRUE(greyed(file, 0, MF_BYPOSITION)); // allowed, but a message box is open
    EXPECT_TRUE(greyed(menu, command_quick_load));

    window_services().disguise_active = [] { return true; };
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_TRUE(greyed(file, 0, MF_BYPOSITION));
    EXPECT_FALSE(greyed(menu, command_quit));
    EXPECT_NE(GetMenuState(menu, command_disguise, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(Window, ThePointerAtTheTopOfTheFullScreenOpensThePopupMenu)
{
    SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(300, 0));
    EXPECT_TRUE(posted(WM_COMMAND).empty()); // windowed: the menu bar is there

    windowed_now = 0;
    SendMessage(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 0));
    SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(300, 5));
    EXPECT_TRUE(posted(WM_COMMAND).empty());
    SendMessage(window, WM_MOUSEMOVE, 0, MAKELPARAM(300, 0));
    const auto commands = posted(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands.front().wParam, WPARAM{command_popup_menu});
    ASSERT_NE(popup_menu, nullptr);
    HMENU file = GetSubMenu(popup_menu, 0);
    EXPECT_EQ(GetMenuItemID(file, GetMenuItemCount(file) - 1), UINT{command_popup_back});

    platform::win::queue_dialog_answer(command_status_overlay);
    DispatchMessage(&commands.front());
    EXPECT_EQ(dialog_depth, 0);
    const auto chosen = posted(WM_COMMAND);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().wParam, WPARAM{command_status_overlay});
}
