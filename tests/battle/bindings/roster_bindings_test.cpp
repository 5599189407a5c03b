// The party roster bindings over the game record, with and without a dungeon. Level table of the
// fixtures: level 2 at 10, 3 at 30, 4 at 60, 5 at 100 experience; valet cap 30, player cap 50.
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "bindings_fixture.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"

using namespace orvane;

namespace {

class RosterBindings : public test::BindingsTest {
protected:
    static data::valet_record_t& add_valet(std::int32_t id, std::int32_t level = 1, std::int32_t experience = 0)
    {
        data::valet_record_t& valet = *data::get_or_add_valet(id);
        valet.level = {level, level, experience};
        return valet;
    }
};

TEST_F(RosterBindings, PreviousPlayerWrapsFromTheFirstToTheLast)
{
    struct case_t {
        const char* what;
        std::vector<std::int32_t> members;
        std::int32_t active;
        std::int32_t answer;
    };
    const case_t cases[] = {
        {"the first goes to the last", {10, 20, 30}, 10, 30},
        {"the one before", {10, 20, 30}, 30, 20},
        {"an absent active id takes the last", {10, 20, 30}, 25, 30},
        {"a single member: nothing changes", {10}, 10, 0},
        {"nobody present", {}, 10, 0},
    };
    for (const case_t& c : cases) {
        data::players_t& players = data::change_players();
        players.clear();
        for (const std::int32_t id : c.members)
            players[id] = 0;
        data::set_variable(0, c.active);
        EXPECT_EQ(roster().BTL_PrevActivePlayer(), c.answer) << c.what;
        EXPECT_EQ(data::get_variable(0), c.answer != 0 ? c.answer : c.active) << c.what;
    }
}

TEST_F(RosterBindings, NextPlayerAnswersTheNewIdOrZero)
{
    set_players(2);
    data::set_variable(0, 20);
    EXPECT_EQ(roster().BTL_NextActivePlayer(), 10);
    EXPECT_TRUE(roster().BTL_SetActivePlayer(20));
    EXPECT_EQ(roster().BTL_GetActivePlayer(), 20);
    EXPECT_FALSE(roster().BTL_SetActivePlayer(0));
}

TEST_F(RosterBindings, PlayersEnterAndLeave)
{
    EXPECT_FALSE(roster().BTL_EnterPlayer(0));
    EXPECT_TRUE(roster().BTL_EnterPlayer(10));
    EXPECT_TRUE(roster().BTL_EnterPlayer(10));
    EXPECT_TRUE(roster().BTL_IsExistPlayer(10));
    EXPECT_EQ(data::unpack_players().size(), 1u);
    EXPECT_TRUE(roster().BTL_LeavePlayer(10));
    EXPECT_FALSE(roster().BTL_IsExistPlayer(10));
    EXPECT_FALSE(roster().BTL_LeavePlayer(0));
}

TEST_F(RosterBindings, PlayerLevelAndExperienceCodes)
{
    EXPECT_EQ(roster().BTL_SetPlayerExp(-5), 0);
    EXPECT_EQ(roster().BTL_GetPlayerExp(), 0);
    EXPECT_EQ(roster().BTL_GetPlayerLevel(), 1);
    EXPECT_EQ(roster().BTL_SetPlayerExp(35), 2);
    EXPECT_EQ(roster().BTL_GetPlayerLevel(), 3);
    EXPECT_EQ(roster().BTL_SetPlayerLevel(2), -1);
    EXPECT_EQ(roster().BTL_GetPlayerBestLevel(), 3);
    EXPECT_EQ(roster().BTL_SetPlayerLevel(3), 1);
    EXPECT_EQ(roster().BTL_SetPlayerLevel(3), 0);
}

TEST_F(RosterBindings, ValetLevelsUnderTheValetCap)
{
    add_valet(10, 2, 15);
    EXPECT_EQ(roster().BTL_GetValetMaxLevel(12345), 30);
    EXPECT_EQ(roster().BTL_SetValetLevel(10, 4), 2);
    EXPECT_EQ(roster().BTL_GetValetLevel(10), 4);
    EXPECT_EQ(roster().BTL_AddValetExp(10, 40), 2); // 60 + 40 reaches level 5
    EXPECT_EQ(roster().BTL_GetValetExp(10), 100);
    EXPECT_EQ(roster().BTL_SetValetExp(10, 0), -1);
    EXPECT_EQ(roster().BTL_AddValetExp(10, INT_MAX), 1) << "back to level 5, not above the best";
    EXPECT_EQ(roster().BTL_GetValetExp(10), INT_MAX);
    EXPECT_EQ(data::id_value(data::id_map_t::best_experience, 10), INT_MAX);
    for (const std::int32_t unknown : {0, 77}) {
        EXPECT_EQ(roster().BTL_SetValetLevel(unknown, 3), 0);
        EXPECT_EQ(roster().BTL_SetValetExp(unknown, 3), 0);
        EXPECT_EQ(roster().BTL_GetValetLevel(unknown), 0);
        EXPECT_FALSE(roster().BTL_IsValetExist(unknown));
    }
    EXPECT_FALSE(data::find_valet(77));
}

TEST_F(RosterBindings, TenderExperienceIsTheSpanOfTheLevel)
{
    add_valet(10, 2);
    add_valet(20, 5);
    add_valet(30, 0);
    EXPECT_EQ(roster().BTL_GetTenderExp(10), 20);
    EXPECT_EQ(roster().BTL_GetTenderExp(20), 0) << "the last level of the table";
    EXPECT_EQ(roster().BTL_GetTenderExp(30), 10) << "a level below 1 counts as 1";
    EXPECT_EQ(roster().BTL_GetTenderExp(77), 10) << "an unknown valet counts as level 1";
    EXPECT_EQ(roster().BTL_GetTenderExp(0), 10);
}

TEST_F(RosterBindings, ValetAliveByItsMemberState)
{
    add_valet(10);
    EXPECT_TRUE(roster().BTL_IsValetAlive(10)) << "never hurt";
    data::set_party_member_state(10, 0.5);
    EXPECT_FALSE(roster().BTL_IsValetAlive(10));
    EXPECT_FALSE(roster().BTL_IsValetAlive(0));
}

TEST_F(RosterBindings, ValetsGoActiveOnlyOutsideADungeon)
{
    add_valet(10);
    EXPECT_TRUE(roster().BTL_SetValetActive(10, true));
    EXPECT_TRUE(roster().BTL_IsValetActive(10));
    data::set_valet_active(77, true); // a valet that is no longer known
    EXPECT_FALSE(roster().BTL_SetValetActive(77, true));
    EXPECT_FALSE(data::active_valets().contains(77));

    ASSERT_TRUE(battle::initialize(false, true));
    EXPECT_FALSE(roster().BTL_SetValetActive(10, false));
    EXPECT_TRUE(roster().BTL_IsValetActive(10));
    battle::release_process();
    EXPECT_TRUE(roster().BTL_SetValetActive(10, false));
    EXPECT_FALSE(roster().BTL_IsValetActive(10));
}

TEST_F(RosterBindings, ErasedValetLeavesEveryRecord)
{
    add_valet(10);
    data::set_valet_active(10, true);
    data::set_party_member_state(10, 3.0);
    EXPECT_TRUE(roster().BTL_EraseValet(10));
    EXPECT_FALSE(data::find_valet(10));
    EXPECT_FALSE(data::active_valets().contains(10));
    EXPECT_FALSE(data::party_record().members.contains(10));
    EXPECT_EQ(roster().BTL_GetValetCount(), 0);
    EXPECT_FALSE(roster().BTL_EraseValet(0));
}

TEST_F(RosterBindings, ChangedMpStartsFromTheStoredValueUnderTheCeiling)
{
    struct case_t {
        const char* what;
        std::int32_t ceiling, mp, delta, after;
    };
    const case_t cases[] = {
        {"above the ceiling", 10, 15, 3, 13},
        {"below the ceiling", 10, 4, 3, 7},
        {"negative MP counts as 0", 10, -2, 3, 3},
        {"a negative ceiling counts as 0", -4, 6, 2, 2},
        {"a delta below 1 changes nothing", 10, 4, 0, 4},
    };
    for (const case_t& c : cases) {
        data::set_variable(14, c.ceiling);
        data::change_party_record().sp = c.mp;
        roster().BTL_OnChangeMP(c.delta);
        EXPECT_EQ(data::party_record().sp, c.after) << c.what;
    }
}

TEST_F(RosterBindings, BossAliveFromTheLatestResultOrTheFloor)
{
    EXPECT_FALSE(roster().BTL_IsBossAlive()) << "no result, no dungeon";
    data::change_latest_result() = {1, 0, 0, 0x0101};
    EXPECT_TRUE(roster().BTL_IsBossAlive());
    data::change_latest_result().word = 0x0100;
    EXPECT_FALSE(roster().BTL_IsBossAlive());
}

TEST_F(RosterBindings, PlayerAliveByItsHp)
{
    EXPECT_TRUE(roster().BTL_IsPlayerAlive()) << "full";
    data::change_party_record().player_hp = 0.9;
    EXPECT_FALSE(roster().BTL_IsPlayerAlive());
    data::change_party_record().player_hp = -3.0;
    EXPECT_FALSE(roster().BTL_IsPlayerAlive());
}

TEST_F(RosterBindings, ResetItemSettlesTheInventory)
{
    set_players(1);
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    data::item_t sword(info::find_unitinf(700));
    sword.flags |= data::item_unidentified | data::item_cursed;
    sword.owner_or_count = 20; // left the party
    data::item_t worn = sword;
    worn.owner_or_count = 10;
    data::item_t empty;
    empty.flags = data::item_unidentified;
    inventory.slots = {sword, worn, empty};
    data::change_dungeon_record().item_marks[600] = {2, 0};

    EXPECT_TRUE(roster().BTL_ResetItem());
    const auto& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    EXPECT_EQ(slots[0].flags, data::item_equipment | data::item_identified);
    EXPECT_EQ(slots[0].owner_or_count, 0);
    EXPECT_EQ(slots[1].owner_or_count, 10);
    EXPECT_EQ(slots[2].flags, data::item_unidentified) << "an empty slot stays as it is";
    EXPECT_TRUE(data::dungeon_record().item_marks.empty());
}

TEST_F(RosterBindings, ValetMinimumLevelOfValetRowsOnly)
{
    EXPECT_EQ(roster().BTL_GetValetMinLevel(600), 0) << "an item row";
    EXPECT_EQ(roster().BTL_GetValetMinLevel(12345), 0) << "no row";
    EXPECT_EQ(roster().BTL_GetValetMinLevel(10), info::find_unitinf(10)->minimum_level());
}

} // namespace
