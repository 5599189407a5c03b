#include "battle/kit/rule_test.h"
#include "battle/logic/effects/items/item_visitors.h"
#include "data/items/item_slot.h"
#include "data/tables/lookups.h"

#include <deque>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t stacked_a = 0x21000310; // class 0x21000062
constexpr std::int32_t stacked_b = 0x21000311; // class 0x21000062
constexpr std::int32_t always_taken = 0x21000312; // class 0x21000060

using ItemVisitors = RuleTest;

data::item_t item_of(std::int32_t id, std::int32_t count, std::uint32_t flags = 0)
{
    data::item_t item(info::find_unitinf(id));
    item.id = id;
    item.flags = flags;
    item.owner_or_count = count;
    return item;
}

TEST_F(ItemVisitors, StacksGatherCountedItemsByIdInWalkOrder)
{
    const std::deque<data::item_t> carried{
        item_of(stacked_a, 3),  item_of(stacked_b, 1), item_of(always_taken, 4), // another class
        item_of(stacked_a, 0),  // holds nothing
        item_of(stacked_a, 2, data::item_equipment), // not counted
        item_of(stacked_a, 5),
    };
    logic::item_stacks_t stacks;
    const logic::item_test_t collect = logic::collect_item_stacks(stacks);
    for (const data::item_t& item : carried)
        EXPECT_FALSE(collect(item)) << "the walk goes on";
    ASSERT_EQ(stacks.size(), 2u);
    const logic::item_stack_t& a = stacks.at(stacked_a);
    EXPECT_EQ(a.total, 8);
    ASSERT_EQ(a.items.size(), 2u);
    EXPECT_EQ(a.items[0], std::make_pair(3.0, &carried[0]));
    EXPECT_EQ(a.items[1], std::make_pair(5.0, &carried[5]));
    EXPECT_EQ(stacks.at(stacked_b).total, 1);
}

TEST_F(ItemVisitors, APickyThiefTakesOnlyTheAlwaysTakenClass)
{
    info::unitinf_t plain_thief{};
    info::unitinf_t picky_thief{};
    picky_thief.flags72 = 0x02;
    data::item_t no_row;
    no_row.id = 0x21000999;
    struct case_t {
        const char* name;
        data::item_t item;
        const info::unitinf_t* thief;
        bool stealable;
    };
    const case_t cases[] = {
        {"plain thief, any class", item_of(stacked_a, 1), &plain_thief, true},
        {"picky thief, another class", item_of(stacked_a, 1), &picky_thief, false},
        {"picky thief, the always-taken class", item_of(always_taken, 1), &picky_thief, true},
        {"no row", no_row, &plain_thief, false},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(logic::is_stealable(c.item, *c.thief), c.stealable) << c.name;
        EXPECT_EQ(logic::stealable_by(*c.thief)(c.item), c.stealable) << c.name;
    }
}

TEST_F(ItemVisitors, IdsAndItemsAreMatchedExactly)
{
    const logic::item_id_filter_t named = logic::id_in_set({stacked_a, always_taken});
    EXPECT_TRUE(named(stacked_a));
    EXPECT_FALSE(named(stacked_b));
    const data::item_t item = item_of(stacked_a, 1);
    const data::item_t equal_copy = item;
    const logic::item_test_t same = logic::same_item(item);
    EXPECT_TRUE(same(item));
    EXPECT_FALSE(same(equal_copy)) << "an equal item is another item";
}

} // namespace
