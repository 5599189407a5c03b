#include "data/fixture_data.h"
#include "data/record/game_record.h"
#include "data/record/scenario_globals.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;
using namespace orvane::data;

TEST(ScenarioGlobals, SavedLabelIsCutBeforeItsLastByte)
{
    set_saved_label("first");
    EXPECT_STREQ(saved_label_buffer().data(), "first");
    set_saved_label("x");
    EXPECT_STREQ(saved_label_buffer().data(), "x"); // nothing of the longer text stays

    set_saved_label(std::string(100, 'a'));
    EXPECT_EQ(std::strlen(saved_label_buffer().data()), 63u);

    // 62 bytes, then a two-byte character that would need bytes 63 and 64: it is left out.
    set_saved_label(std::string(62, 'a') + "\x82\xA0" + "b");
    EXPECT_EQ(std::strlen(saved_label_buffer().data()), 62u);
    set_saved_label(std::string(61, 'a') + "\x82\xA0");
    EXPECT_EQ(std::strlen(saved_label_buffer().data()), 63u);
    set_saved_label("");
}

TEST(ScenarioGlobals, DungeonModeNames)
{
    EXPECT_EQ(dungeon_mode_name(0), "Normal");
    EXPECT_EQ(dungeon_mode_name(1), "Kaerazu");
    EXPECT_EQ(dungeon_mode_name(2), "_rouge");
    EXPECT_EQ(dungeon_mode_name(3), "Kodoku");
    EXPECT_EQ(dungeon_mode_name(4), "4");
    EXPECT_EQ(dungeon_mode_name(-1), "-1");
}

TEST(ScenarioGlobals, MazeModeTravelsWithTheRecord)
{
    test::use_fixture_data();
    set_maze_mode({1, 2, 7, true});
    EXPECT_EQ(maze_rank(), 2);
    EXPECT_TRUE(maze_flag());
    const std::vector<std::uint8_t> saved = save_game_record();
    reset_game_record();
    EXPECT_EQ(maze_rank(), 0);
    EXPECT_TRUE(maze_mode().off());
    load_game_record(saved);
    EXPECT_EQ(maze_mode().sub, 7);
    EXPECT_TRUE(maze_flag());
}

TEST(ScenarioGlobals, GameDataResetRunsTheLaterSteps)
{
    test::use_fixture_data();
    // The step stays for the rest of the program, so it only counts.
    static int runs = 0;
    add_game_data_reset_step([] { ++runs; });
    const int before = runs;
    clear_game_data();
    EXPECT_EQ(runs, before + 1);
}
