#include "battle/control/floor_status_line.h"

#include "battle/kit/rule_test.h"
#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>

using namespace orvane;
using namespace orvane::battle;

namespace {

std::string head(const char* prefix, std::int32_t serial, std::int32_t level, floor_words_t words)
{
    std::ostringstream out;
    write_floor_head(out, prefix, serial, level, words);
    return out.str();
}

// Numbers grouped by threes with a comma, as some locales write them.
struct grouping_punct : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(FloorStatusLine, TheHeadNamesTheTypeAndItsFlags)
{
    struct case_t {
        std::uint16_t type_word;
        const char* type;
    };
    const case_t cases[] = {
        {0x0000, "normal"},
        {0x0305, "rescue:pre_boss:last"},
        {0x1C03, "boss:no_rest:pre_rest:all_last"},
        {0xE002, "rest"}, // bits without a suffix are not written
        {0x0009, "(9)"},
        {0x04FF, "(255):no_rest"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(head(nullptr, 12005, -3, {7, c.type_word}),
                  std::string("serial:12005 floor:7 level:-3 type:") + c.type);
    }
    EXPECT_EQ(head("@LOG", 1, 2, {65535, 0}), "@LOG\tserial:1 floor:65535 level:2 type:normal");
}

TEST(FloorStatusLine, NumbersAreNotGroupedWhateverTheProcessLocale)
{
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new grouping_punct));
    std::ostringstream grouped;
    grouped << 12005;
    const std::string line = head(nullptr, 12005, 1234567, {65535, 0});
    std::locale::global(before);
    ASSERT_EQ(grouped.str(), "12,005") << "the test's locale groups digits";
    EXPECT_EQ(line, "serial:12005 floor:65535 level:1234567 type:normal");
}

TEST(FloorStatusLine, TheFloorWordSplitsIntoNumberAndTypeWord)
{
    const floor_words_t words = floor_words_of(0x82030005u);
    EXPECT_EQ(words.number, 5);
    EXPECT_EQ(words.type_word, 0x8203);
}

class FloorRecordLine : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        log_enabled = 1;
        log_start();
        system().floor_info = std::make_unique<floor_info_t>();
        system().floor_info->floor_id = 12005;
        system().floor_info->floor_word = 0x00030005; // boss floor 5
        system().floor_info->floor_extra = 15;
        system().floor_info->style = 3;
    }
    void TearDown() override
    {
        data::set_maze_mode({});
        RuleTest::TearDown();
    }
    static std::string logged() { return test::read_file_bytes(log_file_path()); }
    // The item and trap parts of the floor's chosen rows.
    std::string table_parts()
    {
        std::string parts;
        if (const info::floorinf_t* items = item_reference_floor(system()))
            parts += " item:" + std::to_string(items->id);
        if (const info::floorinf_t* traps = trap_reference_floor(system()))
            parts += " trap:" + std::to_string(traps->id);
        return parts;
    }
    std::string difficulty() const { return system().difficulty ? system().difficulty->name : ""; }
};

TEST_F(FloorRecordLine, TheLineCarriesModeTablesMazeDifficultyAndTurns)
{
    struct case_t {
        const char* name;
        info::maze_mode_t maze;
        std::uint32_t tw;
        const char* maze_part;
        const char* turns;
    };
    const case_t cases[] = {
        {"no maze, no tw", {}, 0, "", " turn:pc4:ex9:en3"},
        {"maze with rank, tw", {.kind = 1, .rank = 2}, 6, " maze_like:1:2", " turn:pc4:ex9:en3:tw6"},
        {"maze without rank", {.kind = 3, .rank = 0}, 0, " maze_like:3", " turn:pc4:ex9:en3"},
    };
    system().pc_turns = 4;
    system().ex_turns = 9;
    system().en_turns = 3;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        log_start();
        data::set_maze_mode(c.maze);
        system().tw_turns = c.tw;
        write_floor_record(system(), "@X");
        EXPECT_EQ(logged(), "@X\tserial:12005 floor:5 level:15 type:boss style:Kodoku" + table_parts() + c.maze_part +
                                " difficulty:" + difficulty() + c.turns + "\r\n");
    }
}

TEST_F(FloorRecordLine, WithoutAPrefixTheLineBeginsWithTheSerial)
{
    write_floor_record(system(), nullptr);
    EXPECT_EQ(logged().rfind("serial:12005 floor:5 level:15 type:boss style:Kodoku", 0), 0u) << logged();
}

} // namespace
