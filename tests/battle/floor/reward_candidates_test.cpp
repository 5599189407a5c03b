#include "battle/system/world/battle_creation.h"
#include "battle/system/population/reward_candidates.h"
#include "battle/system/world/system.h"
#include "data/tables/lookups.h"
#include "floor_fixture.h"

#include <map>
#include <vector>

using namespace orvane;
using namespace orvane::battle;

namespace {

using RewardCandidates = test::FloorTest;

using slot_ids_t = std::map<std::size_t, std::vector<std::int32_t>>;

slot_ids_t ids_of(const std::array<reward_slot_t, reward_slot_count>& slots)
{
    slot_ids_t ids;
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (const data::item_slot_t& item : slots[i].items)
            ids[i].push_back(item.id);
    return ids;
}

} // namespace

TEST_F(RewardCandidates, OnePassOverBothTables)
{
    struct case_t {
        const char* what;
        info::maze_mode_t mode;
        bool exclude;
        const info::floorinf_t* item_reference; // its level is the depth; none: the floor's own
        slot_ids_t expected;
    };
    const info::floorinf_t* deep = info::find_floor(1003); // level 13
    const case_t cases[] = {
        {"ordinary run", {}, false, nullptr,
         {{0, {0x02000001}}, {1, {0x02000002}}, {3, {0x03000001, 0x03000002}}, {4, {0x04000001}}}},
        {"excluded rows", {}, true, nullptr,
         {{0, {0x02000001}}, {1, {0x02000002}}, {3, {0x03000001}}, {4, {0x04000001}}}},
        {"depth of the item reference floor", {}, false, deep,
         {{0, {0x02000001}}, {1, {0x02000002}}, {3, {0x03000001, 0x03000002}}}},
        // Maze kind 1 rank 1: the difficulty rows of bit 4; its own table offers nothing here.
        {"maze kind 1 rank 1", {1, 1, 0, false}, false, nullptr, {{3, {0x03000001}}}},
        // Rank 0 of a maze kind: no difficulty row takes part, so 0x06000001 comes from the
        // ordinary table.
        {"maze kind 1 rank 0", {1, 0, 0, false}, false, nullptr,
         {{1, {0x02000002}}, {3, {0x03000001, 0x03000002}}, {6, {0x06000001}}}},
    };
    ASSERT_TRUE(initialize(false, true));
    system_t& system = *current_system();
    system.difficulty = info::find_difficulty(0);
    system.floor_info->floor_extra = 5;
    const info::unitinf_t* characters[] = {info::find_unitinf(10), info::find_unitinf(20), nullptr};
    for (const case_t& c : cases) {
        data::set_maze_mode(c.mode);
        system.item_reference = c.item_reference;
        std::array<reward_slot_t, reward_slot_count> slots;
        const battle_generator_t before = system.rng_item;
        reward_candidates(system, c.exclude, characters, slots);
        EXPECT_EQ(ids_of(slots), c.expected) << c.what;
        EXPECT_EQ(system.rng_item.value(), before.value()) << c.what << ": chances 0 and 1 draw nothing";
    }
}

TEST_F(RewardCandidates, ASlotAtItsTargetTakesNothing)
{
    ASSERT_TRUE(initialize(false, true));
    system_t& system = *current_system();
    system.difficulty = info::find_difficulty(0);
    system.item_reference = nullptr;
    system.floor_info->floor_extra = 5;
    const info::unitinf_t* characters[] = {info::find_unitinf(10), info::find_unitinf(20)};
    std::array<reward_slot_t, reward_slot_count> slots;
    slots[0].below_target = false;
    slots[3].below_target = false;
    reward_candidates(system, false, characters, slots);
    EXPECT_EQ(ids_of(slots), (slot_ids_t{{1, {0x02000002}}, {4, {0x04000001}}}));
}

TEST(RewardSlotOrder, EquipmentFirstThenByItsWords)
{
    data::item_slot_t equipment;
    equipment.id = 7;
    equipment.flags = data::item_equipment;
    data::item_slot_t goods;
    goods.id = 7;
    goods.owner_or_count = 1;
    const reward_slot_order less;
    EXPECT_TRUE(less(equipment, goods));
    EXPECT_FALSE(less(goods, equipment));
    data::item_slot_t other = goods;
    other.id = 6;
    EXPECT_TRUE(less(other, equipment)); // the id first
    data::item_slot_t heavier = goods;
    heavier.rot = 2.0f;
    EXPECT_TRUE(less(heavier, goods)); // the larger real first
    data::item_slot_t appended = equipment;
    appended.appends = {3, 0};
    EXPECT_TRUE(less(equipment, appended));
    std::set<data::item_slot_t, reward_slot_order> set{goods, equipment, goods};
    EXPECT_EQ(set.size(), 2u);
}
