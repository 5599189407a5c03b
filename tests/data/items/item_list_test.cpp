#include "data/fixture_data.h"
#include "data/items/item_list.h"
#include "data/record/game_record.h"
#include "data/record/record_caches.h"
#include "data/record_bytes.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

using test::wearer;

class ItemList : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }

    static item_t make(std::int32_t id, int mode = 0) { return item_t(info::find_unitinf(id), mode); }
    static item_t stack(std::int32_t id, std::int32_t count)
    {
        item_t slot = make(id);
        slot.owner_or_count = count;
        return slot;
    }
    static item_t worn(std::int32_t id, std::int32_t owner, bool cursed = false)
    {
        item_t slot = make(id);
        slot.owner_or_count = owner;
        if (cursed)
            slot.flags |= item_cursed;
        return slot;
    }
    static item_list_t& inventory() { return item_list_t::change(item_list_id::inventory); }
    // A stack with rot and a worn cursed item with a level and an append, limit 20.
    static item_list_t& fill_inventory()
    {
        item_list_t& list = inventory();
        list.slots = {stack(600, 4), worn(700, wearer, true)};
        list.slots[0].rot = 2.5f;
        list.slots[1].level = 3;
        list.slots[1].add_append(9);
        list.limit = 20;
        return list;
    }
};

} // namespace

TEST_F(ItemList, NewSlotsTakeTheirModeAndKind)
{
    const item_t sword = make(700, 1);
    EXPECT_EQ(sword.flags, item_equipment | item_unidentified);
    EXPECT_EQ(sword.owner(), 0);
    EXPECT_EQ(sword.count(), 1);
    EXPECT_FALSE(sword.is_identified());
    EXPECT_EQ(make(700, 2).flags, item_equipment | item_identified);
    const item_t herb = make(601);
    EXPECT_EQ(herb.flags, 0u);
    EXPECT_EQ(herb.count(), 1);
    EXPECT_FALSE(herb.is_identified()); // its row is not known by default
    EXPECT_TRUE(make(600).is_identified());
    EXPECT_EQ(item_t(nullptr, 2).flags, 0u);
}

TEST_F(ItemList, AppendsRespectTheRowsSlots)
{
    item_t sword = make(700); // two append slots
    EXPECT_TRUE(sword.add_append(3));
    EXPECT_FALSE(sword.add_append(3));
    EXPECT_TRUE(sword.add_append(9));
    EXPECT_FALSE(sword.add_append(4));
    EXPECT_EQ(sword.append_count(), 2);
    EXPECT_TRUE(sword.has_append(9));
    item_t blade = make(702); // one slot
    EXPECT_TRUE(blade.add_append(5));
    EXPECT_FALSE(blade.add_append(6));
    item_t herb = make(601);
    EXPECT_FALSE(herb.add_append(1));
    EXPECT_EQ(herb.append_count(), 0);
}

TEST_F(ItemList, SameItemComparesAppendsOnlyWhenIdentified)
{
    item_t a = make(700, 2);
    item_t b = make(700, 2);
    b.add_append(3);
    EXPECT_FALSE(item_t::same_as(a, b));
    a.set_identified(false);
    b.set_identified(false);
    EXPECT_TRUE(item_t::same_as(a, b));
    EXPECT_FALSE(item_t::same_as(make(600), make(601)));
}

TEST_F(ItemList, ResetGivesEachListItsLimit)
{
    EXPECT_EQ(item_list_t::unpack(item_list_id::inventory).limit, 15);
    EXPECT_EQ(item_list_t::unpack(item_list_id::storage).limit, 0);
    EXPECT_EQ(item_list_t::unpack(item_list_id::delivery).limit, -1);
    EXPECT_TRUE(item_list_t::unpack(item_list_id::delivery).has_room());
}

// The stated codes, one case per row.
TEST_F(ItemList, CheckCodes)
{
    item_list_t& list = inventory();
    list.slots = {stack(600, 3), worn(700, 13), worn(702, wearer, true), make(800), make(701), make(900)};
    const item_t outside = make(700);
    struct case_t {
        const char* what;
        int code;
        int expected;
    };
    const case_t cases[] = {
        {"erase check of a slot elsewhere", list.check_erasable(outside), 4},
        {"unequip check of a stack", list.check_erasable(list.slots[0]), 7},
        {"unequip check of a worn item", list.check_erasable(list.slots[1]), 0},
        {"unequip check of a worn cursed item", list.check_erasable(list.slots[2]), 9},
        {"erase rule of a worn item", list.check_not_equipped(list.slots[1]), 9},
        {"erase rule of a free item", list.check_not_equipped(list.slots[3]), 0},
        {"erase rule elsewhere", list.check_not_equipped(outside), 4},
        {"equip a second weapon", list.check_equip(list.slots[4], 10), 8},
        {"equip a shield", list.check_equip(list.slots[3], wearer), 0},
        {"equip over a cursed weapon", list.check_equip(list.slots[1], wearer), 10},
        {"equip a potion", list.check_equip(list.slots[0], wearer), 7},
        {"equip a slot elsewhere", list.check_equip(outside, wearer), 4},
        {"add to a list with room", list.check_addable(outside), 0},
        {"add an empty slot", list.check_addable(item_t{}), 7},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;

    list.slots[2].flags &= ~std::uint32_t(item_cursed);
    EXPECT_EQ(list.check_equip(list.slots[1], wearer), 9) << "another weapon is worn";
    list.limit = int(list.size());
    EXPECT_EQ(list.check_addable(outside), 5);
}

TEST_F(ItemList, EquipReplacesTheKindAndBumpsTheRevision)
{
    item_list_t& list = inventory();
    list.slots = {worn(700, wearer), make(702), worn(800, wearer)};
    const std::uint32_t before = player_cache_revision();
    EXPECT_EQ(list.equip(list.slots[1], wearer, false, nullptr), 1);
    EXPECT_NE(player_cache_revision(), before);
    EXPECT_EQ(list.slots[0].owner(), 0);
    EXPECT_EQ(list.slots[1].owner(), wearer);
    EXPECT_EQ(list.slots[2].owner(), wearer); // another kind stays
    EXPECT_EQ(list.worn_ids(wearer), (std::array<std::int32_t, 3>{702, 800, 0}));
    EXPECT_EQ(list.find_equipped(wearer, 1), &list.slots[2]);
    EXPECT_EQ(list.find_equipped(wearer, 2), nullptr);
    EXPECT_EQ(list.find_equipped_kind7(wearer), 1u);
    EXPECT_EQ(list.find_equipped_kind7(99), 3u);
}

TEST_F(ItemList, CursedKindsBindInTheDungeonUnlessLifted)
{
    item_list_t& list = inventory();
    list.slots = {make(702), make(702), make(702)};
    int asked = 0;
    EXPECT_EQ(list.equip(list.slots[0], wearer, false, [&] { return ++asked, false; }), 1);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(list.slots[0].flags & item_cursed);

    list.unequip(list.slots[0]);
    EXPECT_EQ(list.equip(list.slots[1], wearer, true, [&] { return ++asked, true; }), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(list.slots[1].flags & item_cursed);

    list.unequip(list.slots[1]);
    EXPECT_EQ(list.equip(list.slots[2], wearer, true, nullptr), 2);
    EXPECT_TRUE(list.slots[2].is_worn_cursed());
}

TEST_F(ItemList, ACursedWornItemStaysOn)
{
    item_list_t& list = inventory();
    list.slots = {make(702), make(700)};
    ASSERT_EQ(list.equip(list.slots[0], wearer, true, [] { return false; }), 2);
    EXPECT_EQ(list.check_erasable(list.slots[0]), 9);
    EXPECT_EQ(list.check_not_equipped(list.slots[0]), 9);
    EXPECT_EQ(list.check_equip(list.slots[1], wearer), 10);
    EXPECT_EQ(list.equip(list.slots[1], wearer, true, nullptr), 0);
    EXPECT_EQ(list.slots[0].owner(), wearer);
    EXPECT_EQ(list.slots[1].owner(), 0);
}

TEST_F(ItemList, EraseOneTakesFromStacksOrErasesTheSlot)
{
    item_list_t& list = inventory();
    list.slots = {stack(600, 3), worn(700, wearer), stack(601, 1)};
    EXPECT_TRUE(list.erase_one(0, false));
    EXPECT_EQ(list.slots[0].count(), 2);
    const std::uint32_t before = player_cache_revision();
    EXPECT_FALSE(list.erase_one(1, false));
    EXPECT_NE(player_cache_revision(), before);
    EXPECT_FALSE(list.erase_one(1, false)); // a stack of one goes
    EXPECT_FALSE(list.erase_one(0, true));
    EXPECT_TRUE(list.slots.empty());
    EXPECT_FALSE(list.erase_one(0, false));
}

TEST_F(ItemList, MergeStacksFillsIdentifiedStacksUpToTheirLimit)
{
    item_list_t& list = inventory();
    list.slots = {stack(600, 4), make(700), stack(600, 3), stack(601, 1), stack(600, 1), stack(601, 1)};
    list.merge_stacks();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.slots[0].count(), 5);
    EXPECT_EQ(list.slots[2].count(), 3);
    EXPECT_EQ(list.slots[2].id, 600);
    EXPECT_EQ(list.slots[3].id, 601); // unidentified herbs stay apart
    EXPECT_EQ(list.slots[4].id, 601);
}

TEST_F(ItemList, SignsMatchByPosition)
{
    const std::array<std::int32_t, 3> set{700, 800, 0};
    EXPECT_TRUE(signs_match3(set, {0, 0, 0}));
    EXPECT_TRUE(signs_match3(set, {700, 0, -900}));
    EXPECT_FALSE(signs_match3(set, {701, 0, 0}));
    EXPECT_FALSE(signs_match3(set, {0, -800, 0}));
}

TEST_F(ItemList, ListsSurviveSaveAndLoadWithTheirRows)
{
    fill_inventory();
    item_list_t::change(item_list_id::delivery).slots = {make(900)};
    const auto saved = save_game_record();
    reset_game_record();
    load_game_record(saved);
    const item_list_t& loaded = item_list_t::unpack(item_list_id::inventory);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.limit, 20);
    EXPECT_EQ(loaded.slots[0].row, info::find_unitinf(600));
    EXPECT_FLOAT_EQ(loaded.slots[0].rot, 2.5f);
    EXPECT_TRUE(loaded.slots[1].is_worn_cursed());
    EXPECT_EQ(loaded.slots[1].level, 3);
    EXPECT_TRUE(loaded.slots[1].has_append(9));
    EXPECT_EQ(item_list_t::unpack(item_list_id::delivery).slots[0].id, 900);
}

TEST_F(ItemList, SectionBytesKeepTheirLayoutThroughALoad)
{
    const item_list_t& list = fill_inventory();
    const auto expected = test::section_bytes([&](ovd::value_writer_t& w) {
        auto object = w.begin_nested_object();
        object.put_key("slots");
        auto slots = object.begin_nested();
        for (const item_t& slot : list.slots) {
            auto fields = slots.begin_nested_object();
            fields.put_key("id");
            fields.put_int32(slot.id);
            fields.put_key("flags");
            fields.put_uint32(slot.flags);
            fields.put_key("count");
            fields.put_int32(slot.owner_or_count);
            fields.put_key("level");
            fields.put_int32(slot.level);
            fields.put_key("rot");
            fields.put_float(slot.rot);
            fields.put_key("appends");
            auto appends = fields.begin_nested();
            for (std::int32_t append : slot.appends)
                appends.put_int32(append);
            appends.close();
            fields.close();
        }
        slots.close();
        object.put_key("limit");
        object.put_int32(20);
        object.close();
    });
    EXPECT_EQ(game_record().items.encoded(), expected);

    const auto saved = save_game_record();
    reset_game_record();
    load_game_record(saved);
    item_list_t::change(item_list_id::inventory); // decoded, then encoded again
    EXPECT_EQ(game_record().items.encoded(), expected);
    EXPECT_EQ(item_list_t::unpack(item_list_id::inventory).slots[1].row, info::find_unitinf(700));
}
