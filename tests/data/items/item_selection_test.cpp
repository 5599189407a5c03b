#include "data/fixture_data.h"
#include "data/items/item_appends.h"
#include "data/items/item_names.h"
#include "data/items/item_selection.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/display_text.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;
using namespace orvane::data;

namespace {

using test::wearer;
using enum item_list_id;

item_t make_item(std::int32_t id, int mode = 0)
{
    return item_t(info::find_unitinf(id), mode);
}

class ItemSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        unselect();
        first_sight_streak() = {};
    }
    void TearDown() override
    {
        unselect();
        set_display_text_source(nullptr);
    }
    static item_list_t& list(item_list_id id) { return item_list_t::change(id); }
};

} // namespace

TEST_F(ItemSelection, PositionsCountFromEitherEnd)
{
    list(inventory).slots = {make_item(600), make_item(700), make_item(900)};
    EXPECT_TRUE(select_position(inventory, -1));
    EXPECT_EQ(selected_index(), 2);
    EXPECT_EQ(selected_slot()->id, 900);
    EXPECT_EQ(selection_group(), 1);
    EXPECT_TRUE(select_position(inventory, 1));
    EXPECT_EQ(selected_slot()->id, 600);
    for (std::int32_t n : {0, 4, -4}) {
        select_position(inventory, 2);
        EXPECT_FALSE(select_position(inventory, n)) << n;
        EXPECT_EQ(selection_group(), 0) << n;
        EXPECT_EQ(selected_slot(), nullptr) << n;
    }
}

TEST_F(ItemSelection, AFreeItemReplacesThePosition)
{
    list(inventory).slots = {make_item(600)};
    select_position(inventory, 1);
    select_free_item(make_item(700, 2));
    EXPECT_EQ(selection_group(), -1);
    EXPECT_EQ(selected_index(), -1);
    EXPECT_EQ(selected_slot()->id, 700);
    unselect();
    EXPECT_EQ(selected_slot(), nullptr);
    EXPECT_EQ(selection_group(), 0);
}

TEST_F(ItemSelection, FindSelectedUsesTheSameItemRule)
{
    list(storage).slots = {make_item(700, 2), make_item(600), make_item(600, 2)};
    list(storage).slots[0].add_append(3);
    select_free_item(make_item(700, 2));
    EXPECT_FALSE(find_selected(storage)) << "the appends differ";
    EXPECT_EQ(selection_group(), 0);
    select_free_item(make_item(600));
    EXPECT_TRUE(find_selected(storage));
    EXPECT_EQ(selection_group(), 2);
    EXPECT_EQ(selected_index(), 1);
}

TEST_F(ItemSelection, AddingMovesAPositionOrCopiesTheFreeItem)
{
    EXPECT_EQ(can_add_selected(inventory), 2);
    EXPECT_FALSE(add_selected(inventory));

    item_t worn = make_item(700);
    worn.owner_or_count = wearer;
    select_free_item(worn);
    EXPECT_EQ(can_add_selected(inventory), 1);

    select_free_item(make_item(900));
    EXPECT_EQ(can_add_selected(inventory), 0);
    EXPECT_TRUE(add_selected(inventory));
    EXPECT_EQ(selection_group(), 1);
    EXPECT_EQ(selected_slot(), &item_list_t::unpack(inventory).slots[0]);

    list(storage).limit = 5;
    EXPECT_EQ(can_add_selected(inventory), 6);
    EXPECT_EQ(can_add_selected(storage), 0);
    EXPECT_TRUE(add_selected(storage));
    EXPECT_EQ(selection_group(), 2);
    EXPECT_EQ(selected_slot()->id, 900);
    EXPECT_TRUE(item_list_t::unpack(inventory).slots.empty());
}

TEST_F(ItemSelection, SetFlagsKeepsTheSlotsOwnBitsAndSetsAppends)
{
    EXPECT_FALSE(set_selected_flags(0xFFFFFFFF));
    list(inventory).slots = {make_item(700, 2), make_item(600)};
    select_position(inventory, 1);
    const std::uint32_t before = player_cache_revision();
    // Bits 8 and 16: appends 1 and 9; bits 5 (cursed) and 9 come from the argument.
    ASSERT_TRUE(set_selected_flags((1u << 8) | (1u << 16) | item_cursed | (1u << 9) | item_unidentified | (1u << 20)));
    const item_t& sword = *selected_slot();
    EXPECT_EQ(sword.flags, item_equipment | item_identified | item_cursed | (1u << 9) | (1u << 20));
    EXPECT_TRUE(sword.has_append(1));
    EXPECT_TRUE(sword.has_append(9));
    EXPECT_NE(player_cache_revision(), before);
    EXPECT_FALSE(item_list_t::unpack(inventory).slots[0].flags & item_unidentified);

    select_position(inventory, 2);
    ASSERT_TRUE(set_selected_flags(item_cursed | (1u << 7)));
    EXPECT_EQ(selected_slot()->flags, 1u << 7) << "a potion cannot be cursed";
}

TEST_F(ItemSelection, RerollNeedsEquipmentAndAFloor)
{
    list(inventory).slots = {make_item(700, 2), make_item(600)};
    list(inventory).slots[0].level = 4;
    list(inventory).slots[0].add_append(3);
    list(inventory).slots[0].flags |= item_second_flag;
    select_position(inventory, 2);
    EXPECT_FALSE(reroll_selected_equipment(1, 0));
    select_position(inventory, 1);
    EXPECT_FALSE(reroll_selected_equipment(123456, 0));
    ASSERT_TRUE(reroll_selected_equipment(1, 0));
    const item_t& sword = *selected_slot();
    EXPECT_EQ(sword.level, 0);
    EXPECT_EQ(sword.append_count(), 0);
    EXPECT_FALSE(sword.flags & item_second_flag);
}

TEST_F(ItemSelection, AppendsCurseAndSecondFlag)
{
    item_t sword = make_item(700);
    EXPECT_FALSE(make_item_appends(sword, 0));
    EXPECT_TRUE(make_item_appends(sword, 41));
    EXPECT_TRUE(sword.flags & item_cursed);
    EXPECT_FALSE(make_item_appends(sword, 41));
    item_t cursed_kind = make_item(702);
    EXPECT_FALSE(make_item_appends(cursed_kind, 41)) << "byte 68 bit 2 keeps append 41 off";
    EXPECT_TRUE(make_item_appends(sword, 19));
    EXPECT_TRUE(sword.flags & item_second_flag);
    EXPECT_FALSE(make_item_appends(sword, 19));
    EXPECT_TRUE(make_item_appends(sword, 5));
    EXPECT_TRUE(sword.has_append(5));
    item_t ring = make_item(900);
    EXPECT_FALSE(make_item_appends(ring, 5)) << "only kinds 7 and 8 take appends";
    item_t potion = make_item(600);
    EXPECT_FALSE(make_item_appends(potion, 41));
}

TEST_F(ItemSelection, IdentificationFollowsTheMarks)
{
    Xorshift::xorshift_t<64> generator(1);
    item_t herb = make_item(601);
    change_dungeon_record().item_marks[601] = {2, 1};
    refresh_item_flags(herb, generator, 0, false);
    EXPECT_EQ(herb.flags & item_identification_bits, item_identified);

    item_t seen = make_item(601, 1);
    change_dungeon_record().item_marks[601] = {2, 0};
    refresh_item_flags(seen, generator, 0, false);
    EXPECT_EQ(seen.flags & item_identification_bits, item_unidentified);

    item_t known = make_item(600); // known by its row: nothing to settle
    refresh_item_flags(known, generator, 0, true);
    EXPECT_EQ(known.flags & item_identification_bits, 0u);
    EXPECT_EQ(dungeon_record().item_mark(600).state, 0);
}

TEST_F(ItemSelection, FirstSightIsDrawnAndRecorded)
{
    // btConfig 17 is absent: a chance of 0 never makes a kind known at first sight.
    Xorshift::xorshift_t<64> generator(7);
    item_t sword = make_item(702);
    sword.set_identified(false);
    dress_item(sword, generator, nullptr, 0);
    EXPECT_FALSE(sword.is_identified());
    EXPECT_EQ(dungeon_record().item_mark(702).state, 2);
    EXPECT_FALSE(sword.flags & item_cursed) << "direction 0 leaves the curse";
    refresh_item_flags(sword, generator, 1, false);
    EXPECT_TRUE(sword.flags & item_cursed);
    refresh_item_flags(sword, generator, -1, false);
    EXPECT_FALSE(sword.flags & item_cursed);

    item_t herbs = make_item(601);
    dress_item(herbs, generator, nullptr, 0);
    EXPECT_EQ(herbs.count(), 1);
}

TEST_F(ItemSelection, NamesComeFromTheTextSource)
{
    std::map<std::pair<std::int32_t, std::uint32_t>, std::string> names{
        {{700, 0}, "Sword"}, {{700, 3}, "Swd"}, {{700, 5}, "Long Sword of Many Names"},
        {{0x21000021, 0}, "Blade?"}, {{600, 0}, "Potion"}};
    set_display_text_source([&](std::int32_t group, std::int32_t id, std::uint32_t index) {
        auto found = names.find({id, index});
        return group == name_group && found != names.end() ? found->second : std::string();
    });
    item_t sword = make_item(700, 2);
    sword.level = 3;
    sword.add_append(4);
    EXPECT_EQ(sword.short_name(), u"Swd+3*");
    EXPECT_EQ(sword.long_name(), u"Long Sword+3*"); // ten characters at most
    EXPECT_EQ(sword.compose_name(floor_label_format), u"Swd");
    item_t potions = make_item(600);
    potions.owner_or_count = 3;
    EXPECT_EQ(potions.name_with_count(), u"Potion x3");
    potions.owner_or_count = 1;
    EXPECT_EQ(potions.name_with_count(), u"Potion");
    EXPECT_EQ(make_item(702, 1).short_name(), u"Blade?");
    EXPECT_EQ(item_t().short_name(), u"");

    list(inventory).slots = {sword};
    list(inventory).slots[0].owner_or_count = wearer;
    EXPECT_EQ(equip_name(7, wearer, true, true), u"Swd+3");
    EXPECT_EQ(equip_name(7, wearer, false, false), u"Long Sword");
    EXPECT_EQ(equip_name(8, wearer, true, true), u"");
    EXPECT_EQ(equip_name(7, 13, true, true), u"");
}
