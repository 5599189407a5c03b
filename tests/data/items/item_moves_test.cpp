#include "data/fixture_data.h"
#include "data/items/item_moves.h"
#include "data/items/item_prices.h"
#include "data/items/item_storage.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

using test::wearer;

item_t make(std::int32_t id, std::int32_t count_or_owner = -1)
{
    item_t slot(info::find_unitinf(id));
    if (count_or_owner >= 0)
        slot.owner_or_count = count_or_owner;
    return slot;
}

std::vector<std::pair<std::int32_t, std::int32_t>> contents(item_list_id list)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const item_t& slot : item_list_t::unpack(list).slots)
        out.emplace_back(slot.id, slot.is_equipment() ? slot.owner() : slot.count());
    return out;
}

using pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

class ItemMoves : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        set_storage_settings_source(nullptr);
    }
    void TearDown() override { set_storage_settings_source(nullptr); }

    static item_list_t& list(item_list_id id) { return item_list_t::change(id); }
};

using enum item_list_id;

} // namespace

TEST_F(ItemMoves, CheckMoveCodes)
{
    list(inventory).slots = {make(600, 2), make(702, wearer), make(700, wearer)};
    list(inventory).slots[1].flags |= item_cursed;
    list(storage).limit = 1;
    EXPECT_EQ(check_move(inventory, inventory, 0), 6);
    EXPECT_EQ(check_move(storage, inventory, 3), 4);
    EXPECT_EQ(check_move(storage, inventory, 1), 9);
    EXPECT_EQ(check_move(storage, inventory, 2), 0); // a worn item comes off to move
    list(storage).slots = {make(900)};
    EXPECT_EQ(check_move(storage, inventory, 0), 5);
    list(storage).slots = {make(600, 4)};
    EXPECT_EQ(check_move(storage, inventory, 0), 0) << "joins the stack";
    list(storage).slots[0].owner_or_count = 5;
    EXPECT_EQ(check_move(storage, inventory, 0), 5) << "the stack is full";
}

TEST_F(ItemMoves, MovedUnitsFillExistingStacksFirst)
{
    list(inventory).slots = {make(600, 4)};
    list(delivery).slots = {make(600, 3), make(600, 1), make(700, wearer)};
    const std::uint32_t before = player_cache_revision();
    move_result_t moved = move_to_list(delivery, inventory, 0, true);
    EXPECT_EQ(moved.moved, 4);
    EXPECT_EQ(contents(delivery), (pairs{{600, 5}, {600, 3}, {700, wearer}}));
    EXPECT_TRUE(item_list_t::unpack(inventory).slots.empty());
    EXPECT_EQ(player_cache_revision(), before);

    moved = move_to_list(inventory, delivery, 2, false);
    EXPECT_EQ(moved.moved, 1);
    EXPECT_EQ(moved.landed_at, 0);
    EXPECT_EQ(contents(inventory), (pairs{{700, 0}}));
    EXPECT_NE(player_cache_revision(), before);

    moved = move_to_list(inventory, delivery, 0, false);
    EXPECT_EQ(contents(inventory), (pairs{{700, 0}, {600, 1}}));
    EXPECT_EQ(contents(delivery), (pairs{{600, 4}, {600, 3}}));
}

TEST_F(ItemMoves, MoveAllStopsAtAFullList)
{
    list(storage).limit = 2;
    list(storage).slots = {make(601, 2)};
    list(storage).slots[0].set_identified(true);
    list(delivery).slots = {make(900), make(800), make(601, 3)};
    list(delivery).slots[2].set_identified(true);
    std::int32_t moved = 0;
    EXPECT_FALSE(would_move_all_items(storage, delivery, &moved));
    EXPECT_EQ(moved, 2); // the ring, and one herb into the stack
    EXPECT_EQ(contents(delivery).size(), 3u) << "would_ works on copies";
    EXPECT_FALSE(move_all_items(storage, delivery, &moved));
    EXPECT_EQ(contents(storage), (pairs{{601, 3}, {900, 0}}));
    EXPECT_EQ(contents(delivery), (pairs{{800, 0}, {601, 2}}));
    list(storage).limit = -1;
    EXPECT_TRUE(move_all_items(storage, delivery, &moved));
    EXPECT_EQ(moved, 3);
}

TEST_F(ItemMoves, StoreAllKeepsWornEquipmentByMode)
{
    list(storage).limit = 10;
    list(inventory).slots = {make(700, wearer), make(600, 2)};
    EXPECT_EQ(can_store_all(1), 0);
    EXPECT_TRUE(store_all(1));
    EXPECT_EQ(contents(inventory), (pairs{{700, wearer}}));
    list(inventory).slots[0].flags |= item_cursed;
    EXPECT_EQ(can_store_all(1), 7);
    EXPECT_EQ(can_store_all(0), 5);
    EXPECT_FALSE(store_all(0));
}

TEST_F(ItemMoves, EraseItemsByIdFromTheEnd)
{
    list(inventory).slots = {make(600, 3), make(700, wearer), make(600, 2), make(700)};
    EXPECT_TRUE(erase_items_by_id(600, 3));
    EXPECT_EQ(contents(inventory), (pairs{{600, 2}, {700, wearer}, {700, 0}}));
    const std::uint32_t before = player_cache_revision();
    EXPECT_TRUE(erase_items_by_id(700, INT32_MAX));
    EXPECT_NE(player_cache_revision(), before);
    EXPECT_EQ(contents(inventory), (pairs{{600, 2}}));
    EXPECT_FALSE(erase_items_by_id(700, 1));
    EXPECT_FALSE(erase_items_by_id(600, 0));
}

TEST_F(ItemMoves, StorageExpandsWithTheBitsBought)
{
    expand_storage(0x7000);
    EXPECT_EQ(item_list_t::unpack(storage).limit, 0) << "no settings, no change";
    set_storage_settings_source([] { return std::optional<storage_settings_t>({10, 5, 22}); });
    item_list_t::reset(storage);
    EXPECT_EQ(item_list_t::unpack(storage).limit, 10);
    expand_storage(0x3000 | 0x1); // two expansions; bit 0 is no expansion
    EXPECT_EQ(item_list_t::unpack(storage).limit, 20);
    expand_storage(0x7FFFF000);
    EXPECT_EQ(item_list_t::unpack(storage).limit, 22);
    expand_storage(0);
    EXPECT_EQ(item_list_t::unpack(storage).limit, 22) << "never shrinks";

    EXPECT_EQ(next_expansion_index(), 0);
    set_variable(var_unlocks, 0x1000);
    EXPECT_EQ(next_expansion_index(), 1);
    set_variable(var_unlocks, 0x3000);
    EXPECT_EQ(next_expansion_index(), -1); // the table has two prices
}

// btConfig 14 = 0.5 (weapons and armour), 15 = 0.25 (others), 16 = 1.5 per append; the refine
// costs are 0, 250, 300, 400, 600, 1000.
TEST_F(ItemMoves, PricesFollowTheConfiguredFactors)
{
    const info::unitinf_t& sword = *info::find_unitinf(700);
    item_t plain = make(700);
    item_t refined = make(700);
    refined.level = 2;
    refined.add_append(3);
    item_t over_top = make(700);
    over_top.level = 9;
    struct case_t {
        const char* what;
        std::int32_t price;
        std::int32_t expected;
    };
    const case_t cases[] = {
        {"row price", item_price(sword, nullptr), 500},
        {"plain sword", item_price(sword, &plain), 500},
        {"+2 with an append", item_price(sword, &refined), 1200}, // (500 + 300) x 1.5
        {"past the top level", item_price(sword, &over_top), 1500},
        {"sale of a sword", item_sale_price(sword, &refined), 600},
        {"potion", item_price(*info::find_unitinf(600), nullptr), 100},
        {"potion sale", item_sale_price(*info::find_unitinf(600), nullptr), 25},
        {"herb sale", item_sale_price(*info::find_unitinf(601), nullptr), 10},
        {"expansion good", item_price(*info::find_unitinf(610), nullptr), 100},
        {"no item", item_price(*info::find_unitinf(10), nullptr), 0},
        {"negative price sells for nothing", item_sale_price(*info::find_unitinf(500), nullptr), 0},
        {"trade value ignores the plus", item_trade_value(refined), 250},
        {"shield", item_trade_value(make(800)), 150},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(c.price, c.expected) << c.what;
    set_variable(var_unlocks, 0x3000);
    EXPECT_EQ(item_price(*info::find_unitinf(610), nullptr), 0);
}

TEST_F(ItemMoves, EquipTestMatchesTheWearersMask)
{
    EXPECT_EQ(equip_test(make(700), wearer), 0);
    EXPECT_EQ(equip_test(make(701), wearer), 8);
    EXPECT_EQ(equip_test(make(800), 13), 0);
    EXPECT_EQ(equip_test(make(900), 999), 0);
    EXPECT_EQ(equip_test(make(600), wearer), 7);
}
