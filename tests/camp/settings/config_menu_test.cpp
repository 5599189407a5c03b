// The settings menu of the camp's command menu.
#include "settings_fixture.h"

#include "camp/settings/config_menu.h"
#include "camp/settings/key_config_menu.h"
#include "camp/settings/option_menu.h"
#include "camp/system/facilities.h"
#include "script/script_variables.h"

namespace orvane::camp::test {
namespace {

using ConfigMenu = SettingsMenus;

TEST_F(ConfigMenu, TheCloseRowIsATextRowInTownAndTheListsMarkerInTheDungeon)
{
    for (const bool dungeon : {false, true}) {
        SCOPED_TRACE(dungeon ? "dungeon" : "town");
        io->dungeon = dungeon;
        open();
        auto menu = open_menu<config_menu_t>();
        ASSERT_TRUE(menu->owner);
        widget::menu::menu_t& list = *menu->list;
        EXPECT_EQ(list.title(), "T89");
        const std::vector<std::string> town = {"T83|83", "T88|88", "T99|99", "T58|58"};
        const std::vector<std::string> in_dungeon = {"T83|83", "T88|88", "T99|99", "|58"};
        EXPECT_EQ(rows_of(list), dungeon ? in_dungeon : town);
        menu->apply_result(result::close_all, input);
        menu.reset();
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(ConfigMenu, TheCloseRowClosesOnlyThisMenu)
{
    open();
    const auto menu = open_menu<config_menu_t>();
    EXPECT_FALSE(choose(*menu, 58));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(menu->owner);
    EXPECT_TRUE(command.lock());
}

TEST_F(ConfigMenu, TheOptionsRowOpensTheOptionMenuAndStaysMarkedWithoutARebuildWhenItCloses)
{
    open();
    const auto menu = open_menu<config_menu_t>();
    widget::menu::menu_t* const list = menu->list.get();
    menu2::CMenu2Item* const options = list->grid().GetItem(0, 1);
    const D3DCOLOR before = options->colour;

    EXPECT_FALSE(choose(*menu, any::CAny(std::int64_t{88}), options));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_NE(before, 0xFF40FF80u);
    EXPECT_EQ(options->colour, 0xFF40FF80u);

    any_config_menu_t* const option_menu = newest_owned<any_config_menu_t>();
    ASSERT_NE(option_menu, nullptr);
    EXPECT_EQ(option_menu->path.size(), 3u);
    EXPECT_FALSE(choose(*option_menu, 58));
    EXPECT_EQ(newest_owned<any_config_menu_t>(), nullptr);
    EXPECT_EQ(menu->list.get(), list);
    EXPECT_EQ(list->grid().GetItem(0, 1)->colour, 0xFF40FF80u);
}

TEST_F(ConfigMenu, TheKeyConfigurationRowOpensTheChoiceOfTheDevice)
{
    open();
    const auto menu = open_menu<config_menu_t>();
    EXPECT_FALSE(choose(*menu, 83));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    key_config_menu_t* const opened = newest_owned<key_config_menu_t>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->path.size(), 3u);
}

TEST_F(ConfigMenu, OtherValuesRefuse)
{
    open();
    const auto menu = open_menu<config_menu_t>();
    for (const any::CAny& value : {any::CAny(std::int64_t{0}), any::CAny("88"),
                                   any::CAny(std::int64_t{89}), any::CAny((std::int64_t{1} << 32) + 88)}) {
        shell.sounds.clear();
        EXPECT_TRUE(choose(*menu, value));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_TRUE(menu->owner);
    }
}

TEST_F(ConfigMenu, EndingTheCampTellsTheScenario3OnItsOwnCampAndAsksTheInterfaceElsewhere)
{
    struct case_t {
        const char* name;
        std::function<std::shared_ptr<facilitator_t>()> facility;
        result_id answer;
        std::vector<std::int32_t> requests;
        std::vector<std::string> sounds;
        bool closes;
        std::int32_t result;
    };
    constexpr std::int32_t untouched = 77;
    const auto scenario_camp = [] { return std::make_shared<camp_t>(camp_t::opened_t::by_scenario); };
    const auto dungeon_camp = [] { return std::make_shared<camp_t>(camp_t::opened_t::from_dungeon); };
    const auto shop = [] { return std::make_shared<shop_t>(0, std::vector<std::int32_t>{}); };
    const case_t cases[] = {
        {"the scenario's camp", scenario_camp, refused, {}, {"se001"}, true, 3},
                // The shop reports its trade (none) whatever its settings menu did.
        {"a shop the scenario opened, refused", shop, refused, {1}, {"se003"}, false, 0},
        {"the dungeon's camp, refused", dungeon_camp, refused, {1}, {"se003"}, false, untouched},
        {"the dungeon's camp over a live floor", dungeon_camp, result::close_all, {1}, {}, true, untouched},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        script::SetScriptVar(result_variable, untouched);
        io->end_requests.clear();
        io->end_answer = c.answer;
        shell.sounds.clear();
        open(c.facility());
        auto menu = open_menu<config_menu_t>();
        EXPECT_EQ(choose(*menu, 99), !c.closes);
        EXPECT_EQ(io->end_requests, c.requests);
        EXPECT_EQ(shell.sounds, c.sounds);
        EXPECT_EQ(bool(menu->owner), !c.closes);
        EXPECT_EQ(bool(command.lock() && command.lock()->owner), !c.closes);
        if (!c.closes)
            menu->apply_result(result::close_all, input);
        menu.reset();
        EXPECT_TRUE(camp_ended());
        EXPECT_EQ(script::GetScriptVar(result_variable), c.result);
    }
}

TEST_F(ConfigMenu, TheCursorShowsTheRowsHelpWhenTheCampHasABalloon)
{
    install_balloon_viewer();
    open();
    const auto menu = open_menu<config_menu_t>();
    balloon_viewer_t& viewer = *running_camp()->balloon_viewer;
    ASSERT_TRUE(menu->balloon_shown);
    EXPECT_EQ(viewer.show(), menu->balloon_shown);
    for (const std::int64_t row : {83, 99, 0}) {
        menu_node_t::holders_t holders;
        const any::CAny value(row);
        menu->on_cursor(&value, holders);
        EXPECT_EQ(holders.size(), row ? 1u : 0u);
        if (row) {
            EXPECT_EQ(newest_balloon_text(viewer), "T" + std::to_string(row) + "|help " + std::to_string(row));
        }
    }
}

TEST_F(ConfigMenu, WithoutABalloonTheCursorShowsNothing)
{
    open();
    const auto menu = open_menu<config_menu_t>();
    EXPECT_FALSE(menu->balloon_shown);
    menu_node_t::holders_t holders;
    const any::CAny value(std::int64_t{88});
    menu->on_cursor(&value, holders);
    EXPECT_TRUE(holders.empty());
}

} // namespace
} // namespace orvane::camp::test
