// The selected-item and item-list bindings over the fixture items: 600 a potion (stack limit 5),
// 700 a sword with two append slots, 800 a shield; 30 wears weapons.
#include "bindings_fixture.h"
#include "data/fixture_data.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"

#include <climits>
#include <cstring>

using namespace orvane;
using data::item_list_id;
using data::item_list_t;

namespace {

class ItemBindings : public test::BindingsTest {
protected:
    static data::item_t item(std::int32_t id, std::int32_t owner_or_count = 0)
    {
        data::item_t made(info::find_unitinf(id), 2);
        if (owner_or_count != 0)
            made.owner_or_count = owner_or_count;
        return made;
    }
    static void fill(item_list_id list, std::vector<data::item_t> slots)
    {
        item_list_t& changed = item_list_t::change(list);
        changed.slots = std::move(slots);
        changed.limit = -1;
    }
    static const std::vector<data::item_t>& slots(item_list_id list) { return item_list_t::unpack(list).slots; }

    // A row of our own, for the row bits the fixture table has no item with.
    static info::unitinf_t row_like(std::int32_t id)
    {
        info::unitinf_t row;
        std::memcpy(&row, info::find_unitinf(id), sizeof row);
        return row;
    }
};

TEST_F(ItemBindings, TypeOfTheSelection)
{
    data::item_t rowless;
    rowless.id = 12345;
    fill(item_list_id::inventory, {rowless, item(700)});
    EXPECT_EQ(selected().DAT_GetSelectItemType(), 0) << "nothing selected";
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    EXPECT_EQ(selected().DAT_GetSelectItemType(), 11) << "a slot without a row";
    ASSERT_TRUE(lists().DAT_SelectItem(2));
    EXPECT_EQ(selected().DAT_GetSelectItemType(), 7);
    EXPECT_EQ(selected().DAT_GetSelectItemIndex(), 2);
    EXPECT_EQ(selected().DAT_GetSelectItemGroup(), 1);
    EXPECT_EQ(selected().DAT_GetSelectItemID(), 700);
    EXPECT_EQ(selected().DAT_GetSelectItemAppendsLimit(INT_MIN), 2);
    EXPECT_EQ(selected().DAT_GetSelectItemAppendsLimit(800), 1);
    EXPECT_EQ(selected().DAT_GetSelectItemAppendsLimit(600), 0);
    selected().DAT_UnselectItem();
    EXPECT_FALSE(selected().DAT_HasSelectItem());
    EXPECT_EQ(selected().DAT_GetSelectItemIndex(), 0);
}

TEST_F(ItemBindings, StacksOfPlainItemsOnly)
{
    fill(item_list_id::inventory, {item(600), item(700)});
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    EXPECT_FALSE(selected().DAT_SetSelectItemStack(0));
    EXPECT_TRUE(selected().DAT_SetSelectItemStack(99));
    EXPECT_EQ(selected().DAT_GetSelectItemStack(), 5) << "the row's limit";
    EXPECT_TRUE(selected().DAT_SetSelectItemRot(3));
    EXPECT_FALSE(selected().DAT_SetSelectItemRot(-1));
    EXPECT_EQ(selected().DAT_GetSelectItemRot(), 3);
    EXPECT_FALSE(selected().DAT_SetSelectItemLevel(2));
    EXPECT_EQ(selected().DAT_GetSelectItemStackLimit(INT_MIN), 5);
    EXPECT_EQ(selected().DAT_GetSelectItemStackLimit(700), 1);
    EXPECT_EQ(selected().DAT_GetSelectItemStackInit(12345), 0);

    ASSERT_TRUE(lists().DAT_SelectItem(2));
    EXPECT_FALSE(selected().DAT_SetSelectItemStack(3));
    EXPECT_EQ(selected().DAT_GetSelectItemStack(), 1);
    EXPECT_TRUE(selected().DAT_SetSelectItemLevel(4));
    EXPECT_EQ(selected().DAT_GetSelectItemLevel(), 4);

    selected().DAT_UnselectItem();
    EXPECT_EQ(selected().DAT_GetSelectItemStackInit(INT_MIN), 0);
    EXPECT_FALSE(selected().DAT_SetSelectItemLevel(4));
}

TEST_F(ItemBindings, FlagsShowTheAppends)
{
    data::item_t sword = item(700);
    sword.add_append(3);
    sword.add_append(9);
    sword.flags |= 0xAB000000u | 0x00FE0000u | data::item_second_flag;
    fill(item_list_id::inventory, {sword});
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    const auto flags = std::uint32_t(selected().DAT_GetSelectItemFlags());
    EXPECT_EQ(flags & 0xFF0000FFu, sword.flags & 0xFF0000FFu) << "bytes 0 and 3 as stored";
    EXPECT_EQ(flags >> 8 & 0xFF, 0x04u | 0x02u) << "append 3 and the second flag";
    EXPECT_EQ(flags >> 16 & 0xFF, 0xFFu) << "byte 2 with append 9 in bit 0";
    EXPECT_EQ(selected().DAT_GetSelectItemAppends(), 2);
}

TEST_F(ItemBindings, SettingFlagsKeepsThePreservedBits)
{
    fill(item_list_id::inventory, {item(700)});
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    const std::uint32_t before = slots(item_list_id::inventory)[0].flags;
    EXPECT_TRUE(selected().DAT_SetSelectItemFlags(4294967295.0));
    const data::item_t& sword = slots(item_list_id::inventory)[0];
    EXPECT_EQ(sword.flags, (0xFFFFFFFFu & ~0x0001FD5Fu) | (before & 0x0001FD5Fu));
    EXPECT_TRUE(sword.has_append(1));
    EXPECT_EQ(sword.append_count(), 2) << "two slots take the first two appends";
    selected().DAT_UnselectItem();
    EXPECT_FALSE(selected().DAT_SetSelectItemFlags(1));
}

TEST_F(ItemBindings, SelectingPositions)
{
    fill(item_list_id::inventory, {item(600), item(700), item(800)});
    EXPECT_TRUE(lists().DAT_SelectItem(-1));
    EXPECT_EQ(selected().DAT_GetSelectItemID(), 800);
    for (const int outside : {0, 4, -4}) {
        ASSERT_TRUE(lists().DAT_SelectItem(1));
        EXPECT_FALSE(lists().DAT_SelectItem(outside)) << outside;
        EXPECT_FALSE(selected().DAT_HasSelectItem()) << outside;
    }
    EXPECT_EQ(lists().DAT_GetItemCount(3), 3);
}

TEST_F(ItemBindings, MayCodesBeforeTheListRule)
{
    fill(item_list_id::inventory, {item(700), item(600)});
    fill(item_list_id::storage, {item(700)});
    EXPECT_EQ(lists().DAT_CanEquip(test::wearer), 2) << "nothing selected";
    EXPECT_EQ(lists().DAT_CanEraseItem(), 2);
    ASSERT_TRUE(lists().DAT_SelectStorage(1));
    EXPECT_EQ(lists().DAT_CanEquip(test::wearer), 3) << "a storage position";
    EXPECT_FALSE(lists().DAT_Equip(test::wearer));
    ASSERT_TRUE(lists().DAT_MakeItem(700, 1, 0, 0));
    EXPECT_EQ(lists().DAT_CanEquip(test::wearer), 3) << "a free item";
    EXPECT_EQ(lists().DAT_CanEraseItem(), 3);
    ASSERT_TRUE(lists().DAT_SelectItem(2));
    item_list_t::change(item_list_id::inventory).slots.pop_back();
    EXPECT_EQ(lists().DAT_CanEquip(test::wearer), 4) << "the index left the list";
    EXPECT_EQ(lists().DAT_CanUnequip(), 4);

    ASSERT_TRUE(lists().DAT_SelectItem(1));
    EXPECT_EQ(lists().DAT_CanEquip(test::wearer), 0);
    EXPECT_TRUE(lists().DAT_Equip(test::wearer));
    EXPECT_EQ(selected().DAT_GetSelectItemOwner(), test::wearer);
    EXPECT_EQ(lists().DAT_CanEraseItem(), data::item_worn);
    EXPECT_FALSE(lists().DAT_EraseItem());
    EXPECT_FALSE(selected().DAT_HasSelectItem()) << "a refused erase clears the selection";
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    EXPECT_TRUE(lists().DAT_Unequip());
    EXPECT_EQ(selected().DAT_GetSelectItemOwner(), 0);
    EXPECT_TRUE(lists().DAT_EraseItem());
    EXPECT_TRUE(slots(item_list_id::inventory).empty());
}

TEST_F(ItemBindings, LostItemsKeepWornOnesUnlessAll)
{
    info::unitinf_t lost_row = row_like(700);
    lost_row.flags69 |= 0x01;
    data::item_t worn(&lost_row, 2);
    worn.owner_or_count = test::wearer;
    data::item_t loose(&lost_row, 2);
    const data::item_t potion = item(600);

    fill(item_list_id::inventory, {worn, loose, potion});
    ASSERT_TRUE(lists().DAT_SelectItem(1));
    lists().DAT_LostItem(false);
    ASSERT_EQ(slots(item_list_id::inventory).size(), 2u);
    EXPECT_TRUE(slots(item_list_id::inventory)[0].is_worn());
    EXPECT_EQ(slots(item_list_id::inventory)[1].id, 600);
    EXPECT_FALSE(selected().DAT_HasSelectItem());

    lists().DAT_LostItem(true);
    ASSERT_EQ(slots(item_list_id::inventory).size(), 1u);

    fill(item_list_id::inventory, {loose});
    data::change_latest_result().flags = 0x200; // nothing lost
    lists().DAT_LostItem(true);
    EXPECT_EQ(slots(item_list_id::inventory).size(), 1u);
}

TEST_F(ItemBindings, DungeonItemsLeaveTheInventory)
{
    info::unitinf_t leaving_row = row_like(600);
    leaving_row.flags68 |= 0x02;
    data::item_t leaving(&leaving_row, 2);
    leaving.owner_or_count = 3;
    fill(item_list_id::inventory, {leaving, item(700), leaving});
    lists().DAT_EraseItemDungeon();
    ASSERT_EQ(slots(item_list_id::inventory).size(), 1u);
    EXPECT_EQ(slots(item_list_id::inventory)[0].id, 700);
}

TEST_F(ItemBindings, MadeItems)
{
    EXPECT_FALSE(lists().DAT_MakeItem(12345, 1, 0, 0));
    EXPECT_FALSE(selected().DAT_HasSelectItem());

    ASSERT_TRUE(lists().DAT_MakeItem(700, 9, 3, 2 << 3 | 1 << 8));
    EXPECT_EQ(selected().DAT_GetSelectItemGroup(), -1);
    EXPECT_EQ(selected().DAT_GetSelectItemLevel(), 3);
    EXPECT_EQ(selected().DAT_GetSelectItemAppends(), 1);
    EXPECT_EQ(std::uint32_t(selected().DAT_GetSelectItemFlags()) & 0x18u, 0x10u) << "mode 2 identifies";

    lists().DAT_SetItemLimit(10);
    ASSERT_TRUE(lists().DAT_MakeItem(600, 4, 0, 1 << 3));
    EXPECT_EQ(selected().DAT_GetSelectItemStack(), 4);
    EXPECT_EQ(std::uint32_t(selected().DAT_GetSelectItemFlags()) & 0x18u, 0x08u) << "mode 1 leaves it unknown";
    EXPECT_EQ(lists().DAT_CanAddItem(), 0);
    EXPECT_TRUE(lists().DAT_AddItem());
    EXPECT_EQ(selected().DAT_GetSelectItemGroup(), 1);
    EXPECT_EQ(slots(item_list_id::inventory).size(), 1u);
}

TEST_F(ItemBindings, HasItemNeverFindsIdZero)
{
    fill(item_list_id::inventory, {data::item_t{}, item(600)});
    EXPECT_FALSE(lists().DAT_HasItem(0));
    EXPECT_TRUE(lists().DAT_HasItem(600));
    EXPECT_FALSE(lists().DAT_HasStorage(600));
}

TEST_F(ItemBindings, CountsByMode)
{
    data::item_t worn = item(700, test::wearer);
    data::item_t worn_cursed = worn;
    worn_cursed.flags |= data::item_cursed;
    fill(item_list_id::inventory, {item(600), item(700), worn, worn_cursed});
    EXPECT_EQ(lists().DAT_GetItemCount(0), 0);
    EXPECT_EQ(lists().DAT_GetItemCount(2), 3);
    EXPECT_EQ(lists().DAT_GetItemCount(7), 4);
    EXPECT_EQ(lists().DAT_GetItemCount(1), 0);
}

TEST_F(ItemBindings, LimitsAndStoringAll)
{
    lists().DAT_SetItemLimit(4);
    lists().DAT_SetStorageLimit(9);
    EXPECT_EQ(lists().DAT_GetItemLimit(), 4);
    EXPECT_EQ(lists().DAT_GetStorageLimit(), 9);
    item_list_t::change(item_list_id::inventory).slots = {item(600), item(800, test::wearer)};
    EXPECT_EQ(lists().DAT_CanAllStorage(1), 0);
    EXPECT_TRUE(lists().DAT_AllStorage(1));
    EXPECT_EQ(lists().DAT_GetStorageCount(), 1);
    EXPECT_EQ(slots(item_list_id::inventory).size(), 1u) << "mode 1 keeps worn equipment";
    ASSERT_TRUE(lists().DAT_SelectStorage(1));
    EXPECT_TRUE(lists().DAT_FindStorage());
    EXPECT_FALSE(lists().DAT_FindItem());
    EXPECT_EQ(lists().DAT_GetDeliveryCount(), 0);
}

} // namespace
