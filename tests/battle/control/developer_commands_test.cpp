#include "battle/control/controller_fixture.h"

#include "battle/control/exit_codes.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/party_gauges.h"
#include "battle/logic/commands/controllers.h"
#include "data/tables/row_layouts.h"
#include "data/tables/config_documents.h"
#include "data/tables/display_text.h"
#include "data/record/game_variables.h"
#include "data/items/item_list.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::uint8_t applications_key = 0xDD;
constexpr std::size_t jump_variable = 33;

// Floor 5 of dungeon 12, a normal floor of level 15.
constexpr std::int32_t current_serial = 12005;
constexpr std::uint32_t normal_floor_word = 5;

class DeveloperCommands : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        log_enabled = 1;
        log_start();
        system().floor_info = std::make_unique<battle::floor_info_t>();
        system().floor_info->floor_id = current_serial;
        system().floor_info->floor_word = normal_floor_word;
        system().floor_info->floor_extra = 15;
        data::saving_switch() = 0;
        data::set_variable(jump_variable, 0);
        step();
        shell.sounds.clear();
    }
    void TearDown() override
    {
        data::change_latest_result() = {};
        data::saving_switch() = 0;
        ControllerTest::TearDown();
    }

    // One input pass with the typed text and the Applications key held or not.
    void pass(const std::string& typed, bool key_held = true)
    {
        shell.typed = typed;
        devices.keys[applications_key] = key_held;
        step();
        devices.keys[applications_key] = false;
    }
    bool ended() const { return made.expired(); }
    // The last argument of each satiety display call: whether the hungry pose starts again.
    std::vector<std::string> satiety_restarts() const
    {
        std::vector<std::string> flags;
        for (const std::string& line : presentation.calls)
            if (line.find(" set_pc_tp ") != std::string::npos)
                flags.push_back(line.substr(line.find_last_of(' ') + 1));
        return flags;
    }
    static std::vector<std::string> log_lines()
    {
        std::vector<std::string> lines;
        std::string text = read_file_bytes(log_file_path());
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // The logged lines that begin with the marker and a TAB.
    static std::vector<std::string> marker_lines()
    {
        std::vector<std::string> found;
        for (const std::string& line : log_lines())
            if (!line.empty() && line[0] == '@')
                found.push_back(line.substr(0, line.find('\t')));
        return found;
    }
};

TEST_F(DeveloperCommands, ResultWordsEndTheFloorWithTheirResult)
{
    struct case_t {
        const char* typed;
        const char* marker;
        std::int32_t kind;
        std::int32_t value;
    };
    const case_t cases[] = {
        {"xxLoSe", "@LOSE", 3, battle::exit_next},
        {"esc", "@ESC", 1, 0},
        {"out", "@OUT", 2, 0},
        {"NEXT", "@NEXT", 4, battle::exit_next},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.typed);
        log_start();
        data::change_latest_result() = {};
        made.reset();
        step();
        shell.sounds.clear();
        pass(c.typed);
        EXPECT_TRUE(ended());
        EXPECT_EQ(data::unpack_latest_result().kind, c.kind);
        EXPECT_EQ(data::unpack_latest_result().value, c.value);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        EXPECT_TRUE(shell.typed.empty());
        EXPECT_EQ(marker_lines(), std::vector<std::string>{c.marker});
    }
}

TEST_F(DeveloperCommands, AnEndedFloorLeavesNothingOfTheFloorKeepingTheDungeonModeAlive)
{
    const auto live_tokens = [&] {
        return std::count_if(system().life_tokens.tokens.begin(), system().life_tokens.tokens.end(),
                             [](const std::weak_ptr<int>& token) { return !token.expired(); });
    };
    const long started = system().start_token ? 1 : 0;
    ASSERT_GT(live_tokens(), started) << "the system and its controller keep the mode alive";
    pass("next");
    ASSERT_TRUE(ended());
    EXPECT_EQ(live_tokens(), started) << "only a start token of a core never started may remain";
}

TEST_F(DeveloperCommands, AWordTypedWithTheKeyUpActsOnceTheKeyIsHeld)
{
    pass("next", false);
    EXPECT_FALSE(ended());
    EXPECT_EQ(shell.typed, "next");
    pass("next", true);
    EXPECT_TRUE(ended());
    EXPECT_EQ(data::unpack_latest_result().kind, 4);
}

TEST_F(DeveloperCommands, AWordFollowedByAnotherCharacterOrMatchingNothingStays)
{
    for (const char* typed : {"nextx", "hello", "ne"}) {
        SCOPED_TRACE(typed);
        pass(typed);
        EXPECT_FALSE(ended());
        EXPECT_EQ(shell.typed, typed);
        EXPECT_TRUE(shell.sounds.empty());
        EXPECT_EQ(data::unpack_latest_result().kind, -1);
    }
}

TEST_F(DeveloperCommands, AFloorJumpWritesItsLinesAndLeavesForTheTargetFloor)
{
    pass("3f");
    EXPECT_TRUE(ended());
    EXPECT_EQ(data::get_variable(jump_variable), 12003);
    EXPECT_EQ(data::unpack_latest_result().kind, 4);
    EXPECT_EQ(data::unpack_latest_result().value, battle::exit_next);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    const std::vector<std::string> lines = log_lines();
    ASSERT_GE(lines.size(), 4u);
    const std::size_t first = lines.size() - 4;
    EXPECT_EQ(lines[first], "@3F");
    EXPECT_EQ(lines[first + 1].rfind("before\tserial:12005 floor:5 level:15 type:normal style:Normal", 0), 0u)
        << lines[first + 1];
    EXPECT_EQ(lines[first + 2], "after \tserial:12003 floor:3 level:13 type:normal");
    EXPECT_EQ(lines[first + 3], "");
}

TEST_F(DeveloperCommands, RefusedFloorJumpsPlayTheRefusalAndChangeNothing)
{
    struct case_t {
        const char* name;
        const char* typed;
        std::uint32_t floor_word;
        std::int32_t result_value;
    };
    const case_t cases[] = {
        {"past the dungeon's last floor", "999f", normal_floor_word, 0},
        {"a number too large for an integer", "99999999999999999999F", normal_floor_word, 0},
        {"a number past the last row", "2147483000f", normal_floor_word, 0},
        {"from a rest floor", "3f", normal_floor_word | 2u << 16, 0},
        {"from a floor marked unjumpable", "3f", normal_floor_word | 0x80u << 24, 0},
        {"while the result holds skip", "3f", normal_floor_word, battle::exit_skip},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        shell.sounds.clear();
        system().floor_info->floor_word = c.floor_word;
        data::change_latest_result().value = c.result_value;
        pass(c.typed);
        EXPECT_FALSE(ended());
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_TRUE(shell.typed.empty());
        EXPECT_EQ(data::unpack_latest_result().kind, -1);
        EXPECT_EQ(data::get_variable(jump_variable), 0);
    }
    EXPECT_TRUE(marker_lines().empty());
}

TEST_F(DeveloperCommands, AZeroFloorJumpLetsTheOtherWordsBeTried)
{
    pass("0f");
    EXPECT_FALSE(ended());
    EXPECT_EQ(shell.typed, "0f");
    EXPECT_TRUE(shell.sounds.empty());
}

TEST_F(DeveloperCommands, RevealWordsToggleTheDevelopersWord)
{
    pass("rmap");
    EXPECT_EQ(system().world.flag_words[3], 0x01u);
    EXPECT_TRUE(system().world.combined & 0x01u);
    pass("RMAP");
    EXPECT_EQ(system().world.flag_words[3], 0u);
    pass("rmap");
    pass("opm");
    EXPECT_EQ(system().world.flag_words[3], 0u) << "a word holding bits goes off";
    pass("opm");
    EXPECT_EQ(system().world.flag_words[3], 0xFFFFFFFFu);
    EXPECT_EQ(system().world.combined, 0xFFFFFFFFu);
    pass("ritem");
    EXPECT_EQ(system().world.flag_words[3], 0xFFFFFFDFu);
    EXPECT_EQ(marker_lines(), (std::vector<std::string>{"@rmap on ", "@rmap off", "@rmap on ", "@opm off", "@opm on ",
                                                        "@ritem off"}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se002", "se001", "se002", "se001", "se002"}));
    EXPECT_FALSE(ended());
}

// After a reveal word the floor's own reveals are applied again: a run whose reveal word marks
// the enemies gets the enemy's marker once more.
TEST_F(DeveloperCommands, RevealWordsApplyTheFloorsRevealsAgain)
{
    constexpr std::uint32_t mark_enemies = 0x02 << 8;
    for (const std::uint32_t reveals : {0u, mark_enemies}) {
        SCOPED_TRACE(reveals);
        data::change_dungeon_record().reveal_word = reveals;
        mark_calls();
        pass("rmap");
        const std::vector<std::string> calls = calls_since_mark();
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& line) { return (line + ' ').find(" marker ") != std::string::npos; }),
                  reveals ? 1 : 0);
    }
    data::change_dungeon_record().reveal_word = 0;
}

TEST_F(DeveloperCommands, SaveTogglesTheSavingSwitchUnlessTheFloorDisablesSaving)
{
    pass("save");
    EXPECT_EQ(data::saving_switch(), 1);
    pass("save");
    EXPECT_EQ(data::saving_switch(), 0);
    system().save_disabled = true;
    pass("save");
    EXPECT_EQ(data::saving_switch(), 0);
    EXPECT_EQ(marker_lines(), (std::vector<std::string>{"@SAVE on ", "@SAVE off"}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se002", "se003"}));
}

TEST_F(DeveloperCommands, EscapeLeavesTheFloorOnlyWhereTheBattleAllowsIt)
{
    tap(dik::escape);
    EXPECT_FALSE(ended());
    EXPECT_EQ(data::unpack_latest_result().kind, -1);
    made.lock()->blockers.clear();
    port.opened.clear();
    step();
    system().escape_allowed = true;
    shell.sounds.clear();
    tap(dik::escape);
    EXPECT_TRUE(ended());
    EXPECT_EQ(data::unpack_latest_result().kind, 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
}

TEST_F(DeveloperCommands, NothingActsUnlessReadyWithFreshInputAndNoResult)
{
    struct case_t {
        const char* name;
        bool ready;
        bool fresh_input;
        std::int32_t result_kind;
    };
    const case_t cases[] = {
        {"not ready", false, true, -1}, {"input used up", true, false, -1}, {"a result set", true, true, 2}};
    system().escape_allowed = true;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool escape : {false, true}) {
            shell.typed = "next";
            devices.keys[applications_key] = !escape;
            devices.keys[dik::escape] = escape;
            controller().ready = c.ready;
            input.fresh_input = c.fresh_input;
            data::change_latest_result().kind = c.result_kind;
            EXPECT_FALSE(port.debug_command(controller(), input));
            EXPECT_EQ(shell.typed, "next");
            EXPECT_EQ(data::unpack_latest_result().kind, c.result_kind);
            EXPECT_TRUE(shell.sounds.empty());
        }
    }
}

TEST_F(DeveloperCommands, GaugeWordsDropTheirGaugeAndShowIt)
{
    data::set_variable(data::var_sp_max, 10);
    data::set_sp(10);
    data::set_satiety(50);
    pass("dying");
    EXPECT_EQ(player().get_hp(), 1.0);
    pass("flabby");
    EXPECT_EQ(data::party_sp(), 0);
    pass("hungry");
    EXPECT_EQ(data::party_satiety(), 0);
    EXPECT_EQ(marker_lines(), (std::vector<std::string>{"@DYING", "@FLABBY", "@HUNGRY"}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se001", "se001"}));
    EXPECT_EQ(commands_named("set_pc_hp"), 1);
    EXPECT_EQ(commands_named("footer_hp"), 1);
    EXPECT_EQ(commands_named("set_mp_gauge"), 1);
    EXPECT_EQ(satiety_restarts(), std::vector<std::string>{"1"});
    EXPECT_FALSE(ended());
}

TEST_F(DeveloperCommands, TheSpMaximumMovesByTwoAndNeverBelowTwo)
{
    struct case_t {
        const char* typed;
        std::int32_t before;
        std::int32_t after;
    };
    const case_t cases[] = {{"spup", 10, 12}, {"spdn", 10, 8}, {"spdn", 3, 2}, {"spdn", 2, 2}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.before));
        data::set_variable(data::var_sp_max, c.before);
        data::set_sp(1);
        pass(c.typed);
        EXPECT_EQ(data::get_variable(data::var_sp_max), c.after);
        EXPECT_EQ(data::party_sp(), 1) << "the SP stays";
    }
}

TEST_F(DeveloperCommands, CureRecoversThePartyOnce)
{
    data::set_variable(data::var_sp_max, 10);
    data::set_sp(0);
    data::set_satiety(0);
    battle::unit::party_hp_set(1.0);
    pass("cure");
    EXPECT_GE(player().get_hp(), player().get_max_hp()) << "readers clamp it to the maximum";
    EXPECT_EQ(data::party_sp(), 10);
    EXPECT_EQ(data::party_satiety(), data::party_satiety_max());
    EXPECT_EQ(marker_lines(), std::vector<std::string>{"@CURE"});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(commands_named("set_dp_gauge"), 1);
    EXPECT_EQ(satiety_restarts(), std::vector<std::string>{"0"});
    EXPECT_FALSE(input.fresh_input);
}

TEST_F(DeveloperCommands, LevelShiftWordsWithoutTheKeyWaitForTheKeysWords)
{
    data::set_level(data::change_player_level_record(), 5, 100);
    pass("uu", false);
    EXPECT_EQ(data::player_level_record().level, 5);
    EXPECT_EQ(shell.typed, "uu");
    pass("lvu");
    EXPECT_EQ(data::player_level_record().level, 6);
    pass("uu", false);
    EXPECT_EQ(data::player_level_record().level, 7);
    pass("nn", false);
    EXPECT_EQ(data::player_level_record().level, 6);
    pass("lvd");
    EXPECT_EQ(data::player_level_record().level, 5);
    EXPECT_EQ(marker_lines(), (std::vector<std::string>{"@LVU", "@UU", "@NN", "@LVD"}));
    EXPECT_EQ(commands_named("set_pc_level"), 4);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>(4, "se001")));
}

TEST_F(DeveloperCommands, LevelWordsOnAFloorForbiddingLevelChangesOnlyRecover)
{
    info::difficultyinf_t fixed{};
    fixed.flags = 0x40;
    system().difficulty = &fixed;
    data::set_level(data::change_player_level_record(), 5, 100);
    battle::unit::party_hp_set(1.0);
    pass("full");
    EXPECT_EQ(data::player_level_record().level, 5);
    EXPECT_GE(player().get_hp(), player().get_max_hp());
    pass("lvu");
    EXPECT_EQ(data::player_level_record().level, 5);
    EXPECT_EQ(marker_lines(), std::vector<std::string>{"@FULL"});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(commands_named("set_pc_level"), 0);
    system().difficulty = nullptr;
}

TEST_F(DeveloperCommands, FullRaisesThePlayerToTheLevelCap)
{
    data::set_level(data::change_player_level_record(), 5, 100);
    pass("full");
    EXPECT_EQ(data::player_level_record().level, data::config_int(6, 99));
    EXPECT_EQ(commands_named("set_pc_level"), 1);
}

TEST_F(DeveloperCommands, WinTakesTheExitsResultOrRefusesWithoutOne)
{
    port.exits.kind = 4;
    port.exits.value = battle::exit_exit;
    pass("win");
    EXPECT_TRUE(ended());
    EXPECT_EQ(data::unpack_latest_result().kind, 4);
    EXPECT_EQ(data::unpack_latest_result().value, battle::exit_exit);
    EXPECT_EQ(marker_lines(), std::vector<std::string>{"@WIN"});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
}

TEST_F(DeveloperCommands, WinWithoutAnExitResultClearsTheFloorOfItsEnemiesOnceThenRefuses)
{
    pass("win");
    EXPECT_FALSE(ended());
    EXPECT_EQ(data::unpack_latest_result().kind, -1);
    EXPECT_EQ(system().units.count(std::uint32_t(floor.unit('e').unit_id)), 0u) << "the enemy is taken off";
    pass("win");
    EXPECT_FALSE(ended());
    EXPECT_EQ(marker_lines(), std::vector<std::string>{"@WIN massacre"});
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se003"}));
}

TEST_F(DeveloperCommands, LogWritesTheFloorDumpBehindItsMarker)
{
    auto& enemy = dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit('e'));
    enemy.change_state().stored_set = true;
    enemy.change_state().stored_amount = 120;
    // The enemy remembers its cell and one outside the floor.
    enemy.controller().trail = {4 + 6 * 1, 999};
    pass("log");
    EXPECT_FALSE(ended());
    EXPECT_TRUE(input.fresh_input) << "the input stays for the rest of the pass";
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    const std::vector<std::string> lines = log_lines();
    const auto marker = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("@LOG\tserial:12005 ", 0) == 0;
    });
    ASSERT_NE(marker, lines.end());
    const std::string rule(25, '-');
    // Lines the table lookups log while the dump is gathered come before it.
    const auto dump = std::find(marker, lines.end(), rule);
    ASSERT_GE(lines.end() - dump, 5);
    EXPECT_EQ(dump[1], rule) << "no notable items";
    EXPECT_EQ(dump[2].substr(dump[2].find(" Pos:")).rfind(" Pos:(1,1),East Lv:", 0), 0u) << dump[2];
    EXPECT_NE(dump[2].find(" MP:"), std::string::npos) << "the player comes first: " << dump[2];
    EXPECT_NE(dump[3].find(" Pos:(4,1),"), std::string::npos) << dump[3];
    EXPECT_NE(dump[3].find(" history:(4,1),(-2147483648,-2147483648) Money:120"), std::string::npos) << dump[3];
    EXPECT_EQ(dump[4], rule);
    // After the floor picture: the candidate blocks, each a plain line and its wrapped lines
    // (the trap picks of the fixture's tables take two).
    const auto candidates = std::find(dump + 5, lines.end(), rule);
    ASSERT_GE(lines.end() - candidates, 9);
    EXPECT_EQ(candidates[1], "item") << "the fixture's floor has no item rows";
    EXPECT_EQ(candidates[2], "");
    EXPECT_EQ(candidates[3].rfind("trap ", 0), 0u) << candidates[3];
    EXPECT_EQ(candidates[4] + candidates[5], candidates[3].substr(4)) << "every trap candidate carries weight";
    EXPECT_GE(candidates[4].size(), 151u);
    EXPECT_EQ(candidates[6], "stopper");
    EXPECT_EQ(candidates[8], rule);
    EXPECT_EQ(lines.back(), rule);
}

// The dump's first section names the items whose row lists them for the developers and what the
// player wears; a plain item, an unworn piece and a piece another member wears stay out.
TEST_F(DeveloperCommands, LogListsTheListedItemsAndWhatThePlayerWears)
{
    constexpr std::int32_t plain_item = 623;
    constexpr std::int32_t listed_item = 626; // its row's byte 68 has bit 6
    constexpr std::int32_t equipment = 720;
    data::set_display_text_source([](std::int32_t, std::int32_t id, std::uint32_t) { return "item" + std::to_string(id); });
    const auto slot = [](std::int32_t row, std::int32_t wearer) {
        data::item_t item(info::find_unitinf(row), 2);
        if (item.is_equipment())
            item.owner_or_count = wearer;
        return item;
    };
    const std::int32_t player = floor.unit('p').unit_id;
    data::item_list_t::reset(data::item_list_id::inventory);
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    for (const data::item_t& item : {slot(plain_item, 0), slot(equipment, 0), slot(listed_item, 0), slot(equipment, player),
                                     slot(equipment, player + 1)})
        inventory.insert(item);
    pass("log");
    data::set_display_text_source(nullptr);
    data::item_list_t::reset(data::item_list_id::inventory);
    const std::vector<std::string> lines = log_lines();
    const std::string rule(25, '-');
    const auto dump = std::find(lines.begin(), lines.end(), rule);
    ASSERT_NE(dump, lines.end());
    const auto items_end = std::find(dump + 1, lines.end(), rule);
    std::vector<std::string> items(dump + 1, items_end);
    std::sort(items.begin(), items.end()); // the list's own order is the inventory's
    EXPECT_EQ(items, (std::vector<std::string>{"item626", "item720"}));
}

TEST_F(DeveloperCommands, RouteLogsTheCellsFromThePointedCellToThePlayer)
{
    controller().pointer->cell = {3, 1};
    shell.typed = "route";
    devices.keys[applications_key] = true;
    EXPECT_FALSE(port.debug_command(controller(), input));
    devices.keys[applications_key] = false;
    EXPECT_EQ(marker_lines(), std::vector<std::string>{"@ROUTE"});
    EXPECT_EQ(log_lines().back(), "(3,1), (1,1), ");
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_FALSE(input.fresh_input);
}

} // namespace
