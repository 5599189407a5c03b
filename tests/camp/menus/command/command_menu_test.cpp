// The camp's command menu over a fake party-state interface, with the boxes, the front end's
// menus and the save layer recorded.
#include "camp_fixture.h"
#include "camp/menus/recorded_boxes.h"

#include "adv/save/game_save.h"
#include "battle/text/bt_text.h"
#include "camp/menus/command/command_menu.h"
#include "camp/menus/command/command_services.h"
#include "camp/settings/config_menu.h"
#include "camp/system/camp_facility.h"
#include "camp/system/facilities.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/fake_ports.h"
#include "data/record/game_variables.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::camp::test {
namespace {

class command_io_t : public data::io_t {
public:
    bool in_dungeon() override { return dungeon; }
    bool dungeon = false;
};

struct command_row_t {
    std::int32_t id;
    bool enabled;
    D3DCOLOR colour;
};

// A facility offering the rows it is given, remembering the flag the menu passed.
class listed_commands_t : public command_facilitator_t {
public:
    explicit listed_commands_t(std::vector<command_row_t> rows) : rows(std::move(rows)) {}
    void fill_commands(io_t&, bool flag, command_rows_t& menu) override
    {
        flags.push_back(flag);
        for (const command_row_t& row : rows)
            menu.add_command(row.id, row.enabled, row.colour);
    }
    std::vector<command_row_t> rows;
    std::vector<bool> flags;
};

class recorded_services_t : public command_services_t {
public:
    recorded_services_t() { install_command_services(this); }
    ~recorded_services_t() override { install_command_services(nullptr); }

    bool open_load_menu() override
    {
        calls.push_back("load menu");
        return menu_opens;
    }
    bool open_save_menu() override
    {
        calls.push_back("save menu");
        return menu_opens;
    }
    bool scenario_saving_enabled() override { return saving_enabled; }
    adv::dungeon_save_state_t dungeon() override { return dungeon_state; }
    void save_game(const adv::save_request_t& request) override
    {
        calls.push_back("save");
        saves.push_back(request);
    }
    std::string location_text() override { return "B2 grotto"; }
    string_t floor_name() override { return floor; }
    void clear_played_turn_mark() override { calls.push_back("mark cleared"); }
    void return_to_title() override { calls.push_back("title"); }

    bool menu_opens = true;
    bool saving_enabled = true;
    adv::dungeon_save_state_t dungeon_state;
    string_t floor;
    std::vector<std::string> calls;
    std::vector<adv::save_request_t> saves;
};

constexpr D3DCOLOR white = command_white;
constexpr D3DCOLOR grey = command_grey;
constexpr D3DCOLOR yellow = command_yellow;

class CommandMenu : public CampTest {
protected:
    void SetUp() override
    {
        battle::bt_text_table().needs_load = false;
        battle::bt_text_group_t& interface_texts = battle::bt_text_table().groups[0];
        for (const std::int32_t id : {34, 45, 46, 47, 48, 54, 55, 56, 57, 58, 60, 61}) {
            const std::string name = "T" + std::to_string(id);
            interface_texts.texts[id] = string_t(name);
            interface_texts.lists[id] = {string_t(name), string_t("help"), string_t("-"), string_t("why " + name)};
        }
        interface_texts.lists[0] = {string_t(""), string_t(""), string_t(""), string_t("why nothing")};
        // A loose template with a conversion the caller does not give.
        interface_texts.texts[156] = string_t("at %s, %d%% done %s");
        install_command_menu();
        command_menu_maker_t made = command_menu_maker();
        command_menu_maker() = [this, made](system_t& system) {
            std::shared_ptr<menu_node_t> node = made(system);
            menu = std::dynamic_pointer_cast<command_menu_t>(node);
            return node;
        };
        players = data::unpack_players();
    }
    void TearDown() override
    {
        command_menu_maker() = nullptr;
        battle::reset_bt_text();
        data::change_players() = players;
        CampTest::TearDown();
    }

    // Opens a camp over the fake interface with the facility; the command menu is `menu`.
    void open(std::shared_ptr<command_facilitator_t> facility)
    {
        ASSERT_EQ(open_camp_process(io, std::move(facility)), 1);
        ASSERT_TRUE(menu.lock());
    }
    std::shared_ptr<command_menu_t> open_menu() { return menu.lock(); }
    // Chooses the value as a decision of the list would.
    bool choose(const any::CAny& value)
    {
        input.fresh_input = true;
        open_menu()->choose(nullptr, value, input, true);
        return input.fresh_input;
    }
    // The camp ends at the draw after its last menu went.
    bool camp_ended() { return camp_holder().body && camp_holder().body->Draw() == 0 && !camp_holder().body; }

    std::shared_ptr<command_io_t> io = std::make_shared<command_io_t>();
    std::weak_ptr<command_menu_t> menu;
    inputter::state_t input;
    data::players_t players;
    orvane::test::fake_shell_port shell;
    recorded_boxes_t boxes;
    recorded_services_t services;
};

std::shared_ptr<listed_commands_t> shop_like()
{
    return std::make_shared<listed_commands_t>(std::vector<command_row_t>{
        {60, true, yellow}, {61, false, yellow}, {54, true, white}, {58, true, white}});
}

TEST_F(CommandMenu, RowsCarryTheIdNegatedWhenDisabledAndTheCloseCommandIsAMarkerInTheDungeon)
{
    struct case_t {
        const char* name;
        bool dungeon;
        bool close_enabled;
        std::vector<std::string> texts; // "" for the close marker
        std::vector<std::int64_t> values;
        std::vector<D3DCOLOR> colours;
    };
    const case_t cases[] = {
        {"town", false, true, {"T60", "T61", "T54", "T58"}, {60, -61, 54, 58}, {yellow, grey, white, white}},
        {"town, close disabled", false, false, {"T60", "T61", "T54", "T58"}, {60, -61, 54, -58},
         {yellow, grey, white, grey}},
        {"dungeon", true, true, {"T60", "T61", "T54", ""}, {60, -61, 54, 58}, {yellow, grey, white}},
        {"dungeon, close disabled", true, false, {"T60", "T61", "T54"}, {60, -61, 54}, {yellow, grey, white}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->dungeon = c.dungeon;
        auto facility = shop_like();
        facility->rows.back().enabled = c.close_enabled;
        open(facility);
        widget::menu::menu_t& list = *open_menu()->list;
        ASSERT_EQ(list.row_count(), int(c.values.size()));
        for (int row = 0; row < list.row_count(); ++row) {
            const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
            EXPECT_EQ(item->text, c.texts[std::size_t(row)]) << row;
            ASSERT_NE(list.row_data(row), nullptr);
            EXPECT_EQ(list.row_data(row)->integer(), c.values[std::size_t(row)]) << row;
            if (std::size_t(row) < c.colours.size()) {
                EXPECT_EQ(item->colour, c.colours[std::size_t(row)]) << row;
            }
        }
        open_menu()->suicide();
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(CommandMenu, TheFacilityLearnsWhetherTwoOrMorePlayerCharactersArePresentAndEveryBuildAsksAgain)
{
    data::change_players() = {{10, 1}};
    auto facility = shop_like();
    open(facility);
    data::change_players() = {{10, 1}, {20, 1}};
    open_menu()->rebuild();
    EXPECT_EQ(facility->flags, (std::vector<bool>{false, true}));
    EXPECT_TRUE(open_menu()->is_command_menu());
}

TEST_F(CommandMenu, RefusedChoicesPlaySe003AndExplainOnlyDisabledCommands)
{
    struct case_t {
        const char* name;
        any::CAny value;
        std::vector<std::string> notices;
    };
    const case_t cases[] = {
        {"a disabled command", any::CAny(std::int64_t(-61)), {"why T61"}},
        {"a value that is no number", any::CAny("61"), {"why nothing"}},
        {"zero", any::CAny(std::int64_t(0)), {"why nothing"}},
        {"a command whose menu is not built", any::CAny(std::int64_t(118)), {}},
        {"not a command", any::CAny(std::int64_t(53)), {}},
        {"beyond the table", any::CAny(std::int64_t(120)), {}},
        {"far beyond", any::CAny(std::int64_t(1) << 40), {}},
    };
    open(shop_like());
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        shell.sounds.clear();
        boxes.notices.clear();
        EXPECT_TRUE(choose(c.value));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_EQ(boxes.notices, c.notices);
        EXPECT_TRUE(open_menu());
    }
    EXPECT_EQ(boxes.offsets, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(CommandMenu, TheCloseCommandClosesTheMenuAndTheCamp)
{
    io->dungeon = true;
    open(shop_like());
    EXPECT_FALSE(choose(any::CAny(std::int64_t(58))));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_TRUE(menu.expired());
    EXPECT_TRUE(camp_ended());
}

TEST_F(CommandMenu, TheSettingsCommandOpensTheSettingsMenuAboveIt)
{
    open(shop_like());
    EXPECT_FALSE(choose(any::CAny(std::int64_t(89))));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    bool settings_open = false;
    for (const auto& owned : running_camp()->owned_nodes)
        settings_open = settings_open || dynamic_cast<config_menu_t*>(owned.first) != nullptr;
    EXPECT_TRUE(settings_open);
}

TEST_F(CommandMenu, TheNextMemberCommandSwitchesOnlyWithAnotherMember)
{
    data::change_players() = {{10, 1}, {20, 1}};
    data::set_variable(0, 10);
    open(shop_like());
    EXPECT_FALSE(choose(any::CAny(std::int64_t(54))));
    EXPECT_EQ(data::get_variable(0), 20);
    data::change_players() = {{20, 1}};
    EXPECT_TRUE(choose(any::CAny(std::int64_t(54))));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se003"}));
}

TEST_F(CommandMenu, LoadAndSaveLeaveTheScenariosCampWithTheirExitCode)
{
    for (const std::int64_t command : {55, 56}) {
        SCOPED_TRACE(command);
        shell.sounds.clear();
        services.calls.clear();
        auto camp = std::make_shared<camp_t>(camp_t::opened_t::by_scenario);
        open(camp);
        EXPECT_FALSE(choose(any::CAny(command)));
        EXPECT_EQ(camp->exit_code, command == 55 ? 2 : 1);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        EXPECT_TRUE(camp_ended());
        // The save is taken before the camp is left; no front-end menu opens.
        const std::vector<std::string> calls =
            command == 55 ? std::vector<std::string>{} : std::vector<std::string>{"save", "mark cleared"};
        EXPECT_EQ(services.calls, calls);
    }
}

TEST_F(CommandMenu, LoadAndSaveOpenTheFrontEndsMenusElsewhere)
{
    struct case_t {
        const char* name;
        std::function<std::shared_ptr<command_facilitator_t>()> facility;
        std::int64_t command;
        bool opens;
        std::vector<std::string> calls;
    };
    const auto dungeon_camp = [] { return std::make_shared<camp_t>(camp_t::opened_t::from_dungeon); };
    const auto shop = [] { return std::make_shared<shop_t>(0, std::vector<std::int32_t>{}); };
    const case_t cases[] = {
        {"load from the dungeon's camp", dungeon_camp, 55, true, {"load menu"}},
        {"load from a shop", shop, 55, true, {"load menu"}},
        {"load menu already open", shop, 55, false, {"load menu"}},
        {"save from the dungeon's camp", dungeon_camp, 56, true, {"save", "mark cleared", "save menu"}},
        {"save menu already open", shop, 56, false, {"save", "mark cleared", "save menu"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        shell.sounds.clear();
        services.calls.clear();
        services.menu_opens = c.opens;
        open(c.facility());
        EXPECT_EQ(choose(any::CAny(c.command)), !c.opens);
        EXPECT_EQ(services.calls, c.calls);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{c.opens ? "se001" : "se003"});
        // The camp stays beneath the front end's menu.
        ASSERT_TRUE(open_menu());
        open_menu()->suicide();
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(CommandMenu, TheSaveCommandSavesWhenTheScenarioOrTheDungeonAllowsIt)
{
    struct case_t {
        const char* name;
        bool scenario_allows;
        adv::dungeon_save_state_t dungeon;
        std::optional<adv::save_request_t> save;
    };
    const case_t cases[] = {
        {"scenario only", true, {false, false}, adv::save_request_t{"", "", "", "", 1}},
        {"scenario refuses, no dungeon", false, {false, false}, std::nullopt},
        {"dungeon and scenario: titled", true, {true, false}, adv::save_request_t{"", "", "B2 grotto", "*", 1}},
        {"dungeon alone: untitled", false, {true, false}, adv::save_request_t{"", "", "", "", 1}},
        {"the floor forbids it", true, {true, true}, std::nullopt},
    };
    open(std::make_shared<camp_t>(camp_t::opened_t::from_dungeon));
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        services.saves.clear();
        services.saving_enabled = c.scenario_allows;
        services.dungeon_state = c.dungeon;
        choose(any::CAny(std::int64_t(56)));
        ASSERT_EQ(services.saves.size(), c.save ? 1u : 0u);
        if (c.save) {
            EXPECT_EQ(services.saves[0].location, c.save->location);
            EXPECT_EQ(services.saves[0].marker, c.save->marker);
            EXPECT_EQ(services.saves[0].kind, c.save->kind);
        }
        // The played-turn mark goes in every case.
        EXPECT_EQ(services.calls.end()[-2], "mark cleared");
    }
}

TEST_F(CommandMenu, ReturningToTheTitleAsksFirstAndANoChangesNothing)
{
    open(std::make_shared<camp_t>(camp_t::opened_t::from_dungeon));
    services.dungeon_state = {true, false};
    boxes.opens = false;
    EXPECT_TRUE(choose(any::CAny(std::int64_t(57))));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});

    boxes.opens = true;
    shell.sounds.clear();
    choose(any::CAny(std::int64_t(57)));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(boxes.queries, (std::vector<std::string>{"T45/T46", "T45/T46"}));
    EXPECT_EQ(boxes.defaults_yes, (std::vector<bool>{false, false}));
    boxes.answer(false);
    EXPECT_TRUE(services.calls.empty());
    EXPECT_TRUE(boxes.notices.empty());
    EXPECT_TRUE(open_menu());
}

TEST_F(CommandMenu, AYesSavesWithTheFloorsNameThenTheNoticeTakesThePlayerToTheTitle)
{
    struct case_t {
        const char* name;
        adv::dungeon_save_state_t dungeon;
        const char* floor;
        std::optional<std::string> location;
    };
    const case_t cases[] = {
        {"a named floor, the stray conversion kept as text", {true, false}, "B1", "at B1, %d% done %s"},
        {"a floor without a name", {true, false}, "", "T34"},
        {"the floor forbids saving", {true, true}, "B1", std::nullopt},
        {"no dungeon", {false, false}, "", std::nullopt},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        services.calls.clear();
        services.saves.clear();
        boxes.notices.clear();
        boxes.notice_closes.clear();
        services.dungeon_state = c.dungeon;
        services.floor = string_t(c.floor);
        open(std::make_shared<camp_t>(camp_t::opened_t::from_dungeon));
        choose(any::CAny(std::int64_t(57)));
        boxes.answer(true);
        ASSERT_EQ(services.saves.size(), c.location ? 1u : 0u);
        if (c.location) {
            EXPECT_EQ(services.saves[0].location, *c.location);
            EXPECT_EQ(services.saves[0].kind, 0);
        }
        EXPECT_EQ(services.calls.back(), "mark cleared");
        // The title comes only once the notice is dismissed.
        EXPECT_EQ(boxes.notices, std::vector<std::string>{"T47"});
        ASSERT_TRUE(open_menu());
        boxes.notice_closes.back()();
        EXPECT_EQ(services.calls.back(), "title");
        EXPECT_TRUE(menu.expired());
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(CommandMenu, WithoutANoticeBoxTheAnswerStillTakesThePlayerToTheTitle)
{
    open(std::make_shared<camp_t>(camp_t::opened_t::from_dungeon));
    choose(any::CAny(std::int64_t(57)));
    boxes.opens = false;
    boxes.answer(true);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"mark cleared", "title"}));
    EXPECT_TRUE(camp_ended());
}

// The heading and body of the balloon's newest content, "heading|body".
std::string newest_balloon_text(const balloon_viewer_t& viewer)
{
    std::string text;
    for (const auto& part : viewer.contents.rbegin()->second.parts) {
        const auto* line = dynamic_cast<const balloon_viewer_t::text_part_t*>(part.get());
        text += (text.empty() ? "" : "|") + std::string(line ? line->text.view() : "?");
    }
    return text;
}

class CommandMenuBalloon : public CommandMenu {
protected:
    void SetUp() override
    {
        CommandMenu::SetUp();
        install_balloon_viewer();
    }
    void TearDown() override
    {
        balloon_viewer_maker() = nullptr;
        CommandMenu::TearDown();
    }
};

class quiet_commands_t : public listed_commands_t {
public:
    using listed_commands_t::listed_commands_t;
    bool uses_balloon() override { return false; }
};

TEST_F(CommandMenuBalloon, TheMenuKeepsTheBalloonShownAndExplainsTheCommandUnderTheCursor)
{
    open(shop_like());
    balloon_viewer_t& viewer = *running_camp()->balloon_viewer;
    ASSERT_TRUE(open_menu()->balloon_shown);
    EXPECT_EQ(viewer.show(), open_menu()->balloon_shown);

    struct case_t {
        std::int64_t value;
        const char* shown;
    } cases[] = {{60, "T60|help"}, {-61, "T61|help"}, {0, nullptr}};
    for (const case_t& c : cases) {
        menu_node_t::holders_t holders;
        const any::CAny value(c.value);
        open_menu()->on_cursor(&value, holders);
        EXPECT_EQ(holders.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(newest_balloon_text(viewer), c.shown) << c.value;
        }
    }
}

TEST_F(CommandMenuBalloon, AFacilityWithoutHelpShowsNoBalloon)
{
    open(std::make_shared<quiet_commands_t>(std::vector<command_row_t>{{60, true, yellow}}));
    EXPECT_FALSE(open_menu()->balloon_shown);
    menu_node_t::holders_t holders;
    const any::CAny value(std::int64_t{60});
    open_menu()->on_cursor(&value, holders);
    EXPECT_TRUE(holders.empty());
}

} // namespace
} // namespace orvane::camp::test
