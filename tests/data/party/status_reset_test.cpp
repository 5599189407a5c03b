#include "data/fixture_data.h"
#include "data/items/item_list.h"
#include "data/party/status_reset.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

class StatusReset : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        set_variable(var_player, 40);
        change_player_level_record() = {4, 4, 65};
        get_or_add_valet(110)->level = {3, 3, 30};
    }
};

} // namespace

// Level thresholds 0, 0, 10, 30, 60, 100.
TEST_F(StatusReset, LevelsFollowTheBestExperience)
{
    set_id_value(id_map_t::best_experience, 40, 100);
    set_id_value(id_map_t::best_experience, 110, 20); // below its experience: noted as 30
    EXPECT_TRUE(reset_status(false));
    EXPECT_EQ(player_level_record().level, 5);
    EXPECT_EQ(player_level_record().experience, 100);
    EXPECT_EQ(valet_record(110).level.level, 3);
    EXPECT_EQ(id_value(id_map_t::best_experience, 110), 30);
}

TEST_F(StatusReset, ToLevelOneKeepsTheBestNoted)
{
    EXPECT_TRUE(reset_status(true));
    EXPECT_EQ(player_level_record().level, 1);
    EXPECT_EQ(player_level_record().experience, 0);
    EXPECT_EQ(valet_record(110).level.level, 1);
    EXPECT_EQ(valet_record(110).level.experience, 0);
    EXPECT_EQ(id_value(id_map_t::best_experience, 40), 65);
    EXPECT_EQ(id_value(id_map_t::best_experience, 110), 30);
}

// The valet cap is btConfig 7, else 8: 30; the player's btConfig 6: 50.
TEST_F(StatusReset, TestPartiesSetLevelsAndState)
{
    set_variable(var_sp_max, 20);
    test_status({70, 0, 12, 40, 25, 0, 0, 0, 0});
    EXPECT_EQ(player_level_record().level, 50);
    EXPECT_EQ(party_record().player_hp, 1.0);
    EXPECT_EQ(party_record().sp, 12);
    EXPECT_EQ(valet_record(110).level.level, 30);
    EXPECT_EQ(party_member_state(110), 25.0);

    // Member 40 at level 10 has 100 HP before equipment: the HP values are percentages of it.
    test_status2({10, 50, 0, 2, 200, 0, 0, 0, 0});
    EXPECT_EQ(player_level_record().level, 10);
    EXPECT_EQ(party_record().player_hp, 50.0);
    EXPECT_EQ(valet_record(110).level.level, 2);
    EXPECT_EQ(party_member_state(110), 200.0);
}
