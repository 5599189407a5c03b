#pragma once
#include "battle/kit/recording_presentation.h"
#include "battle/system/world/battle_process.h"
#include "data/fixture_data.h"
#include "data/record/game_variables.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

namespace orvane::test {

// Every test starts from the fixture tables, a new game record, no dungeon and a recording
// presentation; a dungeon left over is given up at the end.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_fixture_data();
        script::script_variables.clear();
    }
    void TearDown() override
    {
        battle::release_process();
        EXPECT_EQ(battle::battle_process().body, nullptr);
    }

    static void set_players(int count)
    {
        data::players_t& players = data::change_players();
        players.clear();
        for (int i = 1; i <= count; ++i)
            players[i * 10] = i;
    }

    recording_presentation_port_t presentation;
};

} // namespace orvane::test
