#include "battle/control/controller_fixture.h"

#include "battle/control/exit_codes.h"
#include "battle/system/system.h"
#include "data/game_variables.h"
#include "data/run_records.h"
#include "data/scenario_globals.h"
#include "foundation/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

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

} // namespace
