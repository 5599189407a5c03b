// The system menu: its entries greyed by the system flags, what choosing each does, when the
// toggle is refused, and the screen-mode entry following a switch while the menu stays open.
#include "front/system_menu/system_action_fixture.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_reset.h"
#include "adv/scenario/scenario_state.h"
#include "app/process/shell_state.h"
#include "app/window/window_commands.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "front/save_load/save_load_menu.h"
#include "front/system_menu/session_actions.h"
#include "front/system_menu/shell_services.h"
#include "front/system_menu/system_actions.h"
#include "front/system_menu/system_menu.h"

namespace orvane::test {
namespace {

using SystemMenu = system_action_test;

front::system_menu_t& system_menu()
{
    return dynamic_cast<front::system_menu_t&>(*front::open_toplevel_menus().front());
}

void choose(front::system_menu_t& menu, int row)
{
    const menu2::GridT cell{0, row};
    menu.on_decide(menu.menu(), true, &cell);
}

void allow(bool load, bool save, bool title)
{
    adv::scenario_progress().loadEnabled = load;
    adv::scenario_progress().saveEnabled = save;
    adv::scenario_state().titleEnabled = title;
}

TEST_F(SystemMenu, TheFlagsGreyTheirEntriesWhichRefuseWithTheBuzzer)
{
    struct flags_case {
        bool load, save, title;
        std::vector<int> ids; // by row
    };
    const flags_case cases[] = {
        {true, true, true, {1, 2, 4, 5, 6, 7, 3}},
        {true, false, true, {0, 2, 4, 5, 6, 7, 3}},
        {false, true, false, {1, 0, 4, 5, 0, 7, 3}},
    };
    for (const auto& c : cases) {
        allow(c.load, c.save, c.title);
        ASSERT_TRUE(front::open_system_menu());
        auto& menu = system_menu();
        std::vector<int> ids;
        for (int row = 0; row < menu.menu().GetCurrentColumnSize(); ++row) {
            const menu2::CMenu2Item* item = menu.menu().GetItem(0, row);
            ids.push_back(item->id);
            EXPECT_EQ(item->colour, item->id != 0 ? 0xFFFFFFFFu : 0xFF808080u);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(menu.menu().GetItem(0, 0)->text, cp("セーブ"));
        EXPECT_EQ(menu.menu().GetItem(0, 6)->text, cp("もどる"));
        front::close_all_toplevel_menus();
    }
    allow(true, false, true);
    front::open_system_menu();
    sounds.sounds.clear();
    choose(system_menu(), 0);
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(front::open_toplevel_menus().size(), 1u);
}

TEST_F(SystemMenu, EntriesPostTheirCommandsOrCloseTheGroup)
{
    struct entry_case {
        int row;
        std::vector<std::array<std::uintptr_t, 3>> posted;
        std::vector<std::string> sounds;
        bool stays_open;
    };
    const entry_case cases[] = {
        {2, {{WM_COMMAND, app::command_switch_screen_mode, 0}}, {"se001"}, true},
        {3, {{WM_COMMAND, app::command_settings_dialog, 0}}, {"se001"}, false},
        {4, {{WM_COMMAND, app::command_return_to_title, 0}}, {}, true},
        {5, {{WM_CLOSE, 0, 0}}, {}, true},
        {6, {}, {"se002"}, false},
    };
    allow(true, true, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        front::open_system_menu();
        sounds.sounds.clear();
        choose(system_menu(), c.row);
        EXPECT_EQ(drain_posted(), c.posted);
        EXPECT_EQ(sounds.sounds, c.sounds);
        EXPECT_EQ(front::is_system_menu_open(), c.stays_open);
        front::close_all_toplevel_menus();
    }
    front::open_system_menu();
    sounds.sounds.clear();
    system_menu().on_decide(system_menu().menu(), false, nullptr);
    EXPECT_FALSE(front::is_system_menu_open());
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"});
}

TEST_F(SystemMenu, TheToggleIsRefusedUnderASaveMenuOrAQuestion)
{
    EXPECT_TRUE(front::toggle_system_menu());
    EXPECT_FALSE(front::open_system_menu()); // one is open
    use_slot(3, "古い章");
    front::SaveAndNotify(3, 0, true, 0, 0, {}); // a question from the menu's group
    EXPECT_FALSE(front::can_toggle_system_menu());
    EXPECT_FALSE(front::toggle_system_menu());
    EXPECT_EQ(front::open_toplevel_menus().size(), 2u);
    answer_boxes({IDNO});
    EXPECT_TRUE(front::toggle_system_menu());
    EXPECT_TRUE(front::open_toplevel_menus().empty());

    // A save menu a script opened.
    ASSERT_TRUE(front::open_save_menu(true, 0));
    EXPECT_TRUE(front::is_standalone_save_load_menu_open());
    EXPECT_FALSE(front::toggle_system_menu());
    EXPECT_FALSE(front::is_system_menu_open());
    front::close_all_toplevel_menus();

    app::closing = 1;
    EXPECT_FALSE(front::can_toggle_system_menu());
    app::closing = 0;
}

TEST_F(SystemMenu, TheScreenModeEntryFollowsASwitchWhileTheMenuStaysOpen)
{
    const auto windowed = app::windowed_now;
    app::windowed_now = 1;
    front::open_system_menu();
    auto& menu = system_menu();
    menu2::CMenu2Item& entry = *menu.menu().GetItem(0, 2);
    EXPECT_EQ(entry.text, cp("フルスクリーンにする"));
    const auto changes = entry.change_count();

    // The command passes on to the window, the refresh comes after it.
    EXPECT_TRUE(menu.on_message(nullptr, WM_COMMAND, app::command_switch_screen_mode, 0));
    EXPECT_EQ(drain_posted(), (std::vector<std::array<std::uintptr_t, 3>>{{front::WM_SYSTEM_MENU_REFRESH, 0, 0}}));
    app::windowed_now = 0;
    menu.on_message(nullptr, front::WM_SYSTEM_MENU_REFRESH, 0, 0);
    EXPECT_EQ(entry.text, cp("ウィンドウ表示にする"));
    EXPECT_NE(entry.change_count(), changes);
    EXPECT_TRUE(front::is_system_menu_open());
    app::windowed_now = windowed;
}

TEST_F(SystemMenu, TheSettingsCommandClosesEveryMenuBeforeItIsPostedAgain)
{
    auto standalone = open(false);
    front::open_system_menu();
    EXPECT_FALSE(system_menu().on_message(nullptr, WM_COMMAND, app::command_settings_dialog, 0));
    EXPECT_TRUE(front::open_toplevel_menus().empty());
    const auto posted = drain_posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0][0], std::uintptr_t{WM_MOUSEMOVE});
    EXPECT_EQ(posted[1], (std::array<std::uintptr_t, 3>{WM_COMMAND, app::command_settings_dialog, 0}));
}

TEST_F(SystemMenu, TheScenarioResetClosesTheMenusBeforeItReleasesTheProcesses)
{
    front::install_shell_services();
    front::open_system_menu();
    front::ask_quit_game();
    game.reset(); // the reset releases every process; the fixture's own must not be freed twice
    app::closing = 1;
    adv::ResetScenario();
    EXPECT_TRUE(front::open_toplevel_menus().empty());
    EXPECT_TRUE(CProcess::process_stack().empty());
    EXPECT_EQ(app::closing, 0);
    app::reset_window_services();
}

// A load chosen in a menu resets the scenario while that menu's choice still runs: the menu
// keeps the host until it lets go, and only then does the host leave the process stack.
TEST_F(SystemMenu, AMenuStillRunningThroughTheScenarioResetKeepsTheHostUntilItLetsGo)
{
    front::install_shell_services();
    front::open_system_menu();
    std::shared_ptr<front::toplevel_menu_t> running = front::open_toplevel_menus().front();
    game.reset(); // the reset releases every process; the fixture's own must not be freed twice
    adv::ResetScenario();
    EXPECT_TRUE(front::open_toplevel_menus().empty());
    ASSERT_EQ(CProcess::process_stack().size(), 1u);
    EXPECT_TRUE(CProcess::process_stack().front()->is_named("SystemMenu"));
    running.reset();
    EXPECT_TRUE(CProcess::process_stack().empty());
    app::reset_window_services();
}

} // namespace
} // namespace orvane::test
