// Youkon, youriki and shortcut bindings over the game record and btConfig.
#include "battle/kit/config_fixture.h"
#include "bindings_fixture.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"

using namespace orvane;

namespace {

class YoukonBindings : public test::BindingsTest {
protected:
    void TearDown() override
    {
        test::restore_fixture_config();
        BindingsTest::TearDown();
    }

    static void add_valet(std::int32_t id, std::array<std::int32_t, 3> slots)
    {
        data::valet_record_t& valet = *data::get_or_add_valet(id);
        valet.youkon = {0, slots[0], slots[1], slots[2]};
    }
};

TEST_F(YoukonBindings, PartyYoukonUnderItsLimit)
{
    test::write_config_entries({});
    data::set_variable(4, 100);
    EXPECT_EQ(youkon().BTL_GetYoukonLimit(), 999);
    EXPECT_EQ(youkon().BTL_SetYoukon(5000), 899);
    EXPECT_EQ(youkon().BTL_GetYoukon(), 999);
    EXPECT_EQ(youkon().BTL_AddYoukon(0), 0);
    EXPECT_EQ(youkon().BTL_AddYoukon(INT_MAX), 0) << "a large delta stays at the limit";
    EXPECT_EQ(youkon().BTL_AddYoukon(INT_MIN), -999);
    EXPECT_EQ(youkon().BTL_GetYoukon(), 0);

    test::write_config_entries({{179, "-5"}});
    EXPECT_EQ(youkon().BTL_GetYoukonLimit(), 0);
}

TEST_F(YoukonBindings, ValetSlotTakesTheRoomLeft)
{
    test::write_config_entries({});
    add_valet(10, {20, 10, 5});
    EXPECT_EQ(youkon().BTL_GetValetYoukonLimit(10, 2), 25);
    EXPECT_EQ(youkon().BTL_GetValetYoukonLimit(10, 4), 50);
    EXPECT_EQ(youkon().BTL_SetValetYoukon(10, 2, 30), 15);
    EXPECT_EQ(youkon().BTL_GetValetYoukon(10, 2), 25);
    EXPECT_EQ(youkon().BTL_GetValetYoukon(10, 4), 50);
    EXPECT_EQ(youkon().BTL_SetValetYoukon(10, 1, -3), -20);
    EXPECT_EQ(youkon().BTL_AddValetYoukon(10, 1, 4), 4);
    EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(10, 1, 30), 0) << "the default cost is 0";
}

TEST_F(YoukonBindings, CostsOfRisingSlots)
{
    test::write_config_entries({{181, "3"}});
    add_valet(10, {20, 10, 5});
    EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(10, 3, 10), 15);
    EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(10, 3, 99), 3 * 15) << "clamped to the room";
    EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(10, 3, 2), 0) << "falling costs nothing";
    EXPECT_EQ(youkon().BTL_ComputeAddYoukonCost(10, 3, 4), 12);
    EXPECT_EQ(youkon().BTL_ComputeAddYoukonCost(10, 3, 0), 0);
    EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(77, 3, 10), 0);
}

TEST_F(YoukonBindings, SlotsOutsideTheRecordAnswerZeroAndChangeNothing)
{
    test::write_config_entries({});
    add_valet(10, {1, 2, 3});
    for (const int slot : {0, 5, -1}) {
        EXPECT_EQ(youkon().BTL_GetValetYoukon(10, slot), 0) << slot;
        EXPECT_EQ(youkon().BTL_GetValetYoukonLimit(10, slot), 0) << slot;
        EXPECT_EQ(youkon().BTL_ComputeSetYoukonCost(10, slot, 9), 0) << slot;
    }
    for (const int slot : {0, 4, 5}) {
        EXPECT_EQ(youkon().BTL_SetValetYoukon(10, slot, 9), 0) << slot;
        EXPECT_EQ(youkon().BTL_AddValetYoukon(10, slot, 9), 0) << slot;
    }
    EXPECT_EQ(data::find_valet(10)->youkon, (std::array<std::int32_t, 4>{0, 1, 2, 3}));
    for (const std::int32_t unknown : {0, 77}) {
        EXPECT_EQ(youkon().BTL_SetValetYoukon(unknown, 1, 9), 0);
        EXPECT_EQ(youkon().BTL_GetValetYoukonLimit(unknown, 4), 0);
    }
    EXPECT_FALSE(data::find_valet(77));
}

TEST_F(YoukonBindings, YourikiLimitFromTheRanks)
{
    test::write_config_entries({});
    EXPECT_EQ(youkon().BTL_GetValetYourikiLimit(), 0) << "no rank count";
    data::set_id_value(data::id_map_t::youriki, 10, 7);
    EXPECT_EQ(youkon().BTL_SetValetYouriki(10, 40), -7);
    EXPECT_FALSE(data::id_values(data::id_map_t::youriki).contains(10)) << "storing 0 removes the entry";

    test::write_config_entries({{190, "3"}, {191, "40"}, {193, "90"}, {195, "60"}});
    EXPECT_EQ(youkon().BTL_GetValetYourikiLimit(), 90);
    EXPECT_EQ(youkon().BTL_SetValetYouriki(10, 200), 90);
    EXPECT_EQ(youkon().BTL_AddValetYouriki(10, -100), -90);
    EXPECT_EQ(youkon().BTL_AddValetYouriki(10, 0), 0);
    EXPECT_EQ(youkon().BTL_SetValetYouriki(0, 5), 0);
    EXPECT_EQ(youkon().BTL_GetValetYouriki(0), 0);
}

// Master row 10 of the fixtures: skill 1000 (no rank entry), 1001 (no rank entry), an empty
// entry and skill 2000 at rank 2.
TEST_F(YoukonBindings, RankSkillsFromTheMasterRow)
{
    test::write_config_entries({{190, "3"}});
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankSkill(10, 2), 2000);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankSkill(10, 1), 0);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankSkill(10, 16), 0);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankSkill(0, 2), 0);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankSkill(12345, 2), 0);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRankLimit(10), 3) << "capped by the rank count";
    EXPECT_EQ(youkon().BTL_AddValetYourikiRank(10, 9), 3);
    EXPECT_EQ(youkon().BTL_GetValetYourikiRank(10), 3);
    EXPECT_EQ(youkon().BTL_SetValetYourikiRank(10, -1), -3);
}

TEST_F(YoukonBindings, ActiveYourikiAndTheCheck)
{
    EXPECT_TRUE(youkon().BTL_IsActiveYouriki(0));
    EXPECT_FALSE(youkon().BTL_IsActiveYouriki(12345));
    EXPECT_TRUE(youkon().BTL_IsActiveYouriki(10));

    EXPECT_FALSE(youkon().BTL_CheckYouriki());
    data::get_or_add_valet(10)->level.level = 29;
    EXPECT_FALSE(youkon().BTL_CheckYouriki());
    data::get_or_add_valet(20)->level.level = 30;
    EXPECT_TRUE(youkon().BTL_CheckYouriki()) << "at the valet cap";
}

TEST_F(YoukonBindings, ShortcutsByTheIdsTopByte)
{
    const auto entry = [](std::size_t row, std::size_t index) {
        const data::shortcut_t& at = data::unpack_shortcuts()[row * 10 + index];
        return std::pair{at.id, at.sub};
    };
    EXPECT_TRUE(youkon().BTL_SetShortcut(0, 3, 600, 9));
    EXPECT_EQ(entry(0, 3), std::pair(600u, 0u));
    EXPECT_EQ(entry(1, 3), std::pair(600u, 0u));
    EXPECT_TRUE(youkon().BTL_SetShortcut(0, 3, 0, 0));
    EXPECT_EQ(entry(0, 3), std::pair(0u, 0u));
    EXPECT_EQ(entry(1, 3), std::pair(0u, 0u));
    EXPECT_TRUE(youkon().BTL_SetShortcut(20, 0, 0x12000000, 5));
    EXPECT_EQ(entry(1, 0), std::pair(0x12000000u, 5u));
    EXPECT_EQ(entry(0, 0), std::pair(0u, 0u));

    struct refused_t {
        const char* what;
        int kind, index, id;
    };
    const refused_t refused[] = {
        {"index past the row", 10, 10, 600},
        {"negative index", 10, -1, 600},
        {"unknown kind", 30, 0, 600},
        {"top byte 0x11", 10, 0, 0x11000000},
        {"top byte 0x01", 10, 0, 0x01000000},
        {"top byte 0x15", 10, 0, 0x15000000},
        {"an item id without a row", 10, 0, 0x02000001},
    };
    for (const refused_t& r : refused) {
        EXPECT_FALSE(youkon().BTL_SetShortcut(r.kind, r.index, r.id, 5)) << r.what;
        EXPECT_EQ(entry(0, 0), std::pair(0u, 0u)) << r.what;
    }
}

} // namespace
