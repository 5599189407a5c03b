// The scenario's answers to the main window.
#include "adv/save/game_save_fixture.h"

#include "adv/message/message_hooks.h"
#include "adv/scenario/scenario_services.h"
#include "adv/scenario/scenario_state.h"
#include "foundation/settings/settings.h"
#include "app/process/process.h"
#include "app/window/window_services.h"

namespace orvane::test {
namespace {

class ScenarioServices : public GameSaveFixture {
protected:
    void SetUp() override
    {
        GameSaveFixture::SetUp();
        adv::install_scenario_services();
    }
    void TearDown() override
    {
        app::reset_window_services();
        GameSaveFixture::TearDown();
    }
    static app::scenario_menu_flags_t flags() { return app::window_services().scenario_flags(); }
};

TEST_F(ScenarioServices, TheWindowMenuMaySaveOnlyFromASavePointAndLoadWhileTheScriptsAllowIt)
{
    EXPECT_FALSE(flags().save); // no save point yet
    EXPECT_TRUE(flags().load);
    play_scene(2);
    EXPECT_TRUE(flags().save);
    adv::scenario_progress().saveEnabled = false;
    adv::scenario_progress().loadEnabled = false;
    EXPECT_FALSE(flags().save);
    EXPECT_FALSE(flags().load);
    // The title entry follows system flag 2, posting flag 13; the system menu is the front end's.
    EXPECT_TRUE(flags().title);
    adv::scenario_state().titleEnabled = 0;
    EXPECT_FALSE(flags().title);
    adv::scenario_state().titleEnabled = 1;
    EXPECT_TRUE(flags().system_menu);
    EXPECT_FALSE(flags().posting);
    adv::scenario_state().flag13 = 1;
    EXPECT_TRUE(flags().posting);
    adv::scenario_state().flag13 = 0;
}

TEST_F(ScenarioServices, AModeMayStartWhileInputCountsAndNothingCoversTheText)
{
    const app::window_services_t& services = app::window_services();
    bool backlog = false;
    bool menu = false;
    adv::message_hooks().backlog_open = [&] { return backlog; };
    adv::message_hooks().scenario_menu_visible = [&] { return menu; };
    struct case_t {
        const char* name;
        int locked, skip_disabled;
        bool backlog, menu, skip, auto_mode;
    };
    for (const case_t c : {case_t{"free", 0, 0, false, false, true, true}, case_t{"locked", 1, 0, false, false, false, false},
                           case_t{"skip disabled", 0, 1, false, false, false, true},
                           case_t{"backlog", 0, 0, true, false, false, false},
                           case_t{"menu", 0, 0, false, true, false, false}}) {
        adv::scenario_state().inputLocked = c.locked;
        adv::scenario_state().skipDisabled = c.skip_disabled;
        backlog = c.backlog;
        menu = c.menu;
        EXPECT_EQ(services.can_toggle_skip_mode(), c.skip) << c.name;
        EXPECT_EQ(services.can_toggle_auto_mode(), c.auto_mode) << c.name;
    }
    adv::scenario_state() = {};
    adv::message_hooks() = {};
}

TEST_F(ScenarioServices, TheSkipAndAutoItemsShowAndSwitchTheModes)
{
    settings.msg_skip_unseen = 1;
    app::window_services().toggle_auto_mode();
    EXPECT_TRUE(app::window_services().auto_mode());
    app::window_services().toggle_skip_mode();
    EXPECT_TRUE(app::window_services().skip_mode());
    EXPECT_FALSE(app::window_services().auto_mode());
    app::window_services().toggle_skip_mode();
    EXPECT_FALSE(app::window_services().skip_mode());
    adv::scenario_state() = {};
    settings = {};
}

TEST_F(ScenarioServices, TheRestartCommandResetsTheScenarioAndEntersTheLastScriptAtRestart)
{
    play_scene(2);
    new CProcess("Dungeon");
    app::window_services().restart_script();
    // The reset released the mode; the restarted script runs as the scenario's process.
    ASSERT_EQ(CProcess::process_stack().size(), 1u);
    EXPECT_TRUE(CProcess::IsTop("Script"));
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:restart"});
    EXPECT_TRUE(adv::current_save_title().empty());
    L = script::script_host()->state; // the reset made a new script state
    EXPECT_EQ(number("entered"), 1);
    EXPECT_FALSE(flags().save);

    // With no script on the stack there is nothing to restart.
    script::ShutdownScriptEngine();
    app::window_services().restart_script();
    EXPECT_TRUE(stack_entries().empty());
}

} // namespace
} // namespace orvane::test
