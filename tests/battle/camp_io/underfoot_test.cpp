#include "battle/camp_io/camp_io_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/text/text_message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

constexpr stratum::cell_pos here{1, 1};

class Underfoot : public CampIoTest {
protected:
    static data::item_t cursed_shield()
    {
        data::item_t shield = item_of(shield_row);
        shield.flags |= data::item_cursed;
        return shield;
    }
};

TEST_F(Underfoot, ListsTheItemsAndShownFeaturesUnderThePlayer)
{
    lay(item_of(herb_row, 2));
    lay_trap(skill_trap_row);
    lay_trap(silent_trap_row)->ext = true; // left out of the features
    lay_trap(hidden_trap_row);             // in neither list
    lay(item_of(shield_row), {2, 1});      // beside the player
    const camp::underfoot_t found = io->underfoot();
    ASSERT_EQ(found.items.size(), 1u);
    EXPECT_EQ(found.items[0].id, herb_row);
    EXPECT_EQ(found.items[0].count(), 2);
    ASSERT_EQ(found.features.size(), 1u);
    EXPECT_EQ(found.features[0]->id, skill_trap_row);
}

TEST_F(Underfoot, TheExactlyEqualItemIsFoundBeforeAnEqualKind)
{
    const auto first = lay(item_of(herb_row, 2));
    const auto second = lay(item_of(herb_row, 3));
    EXPECT_EQ(io->find_floor_item_underfoot(item_of(herb_row, 3)), second);
    EXPECT_EQ(io->find_floor_item_underfoot(item_of(herb_row, 4)), first); // only the same kind

    // A rot that is no number never matches exactly: the first of the kind is taken.
    data::item_t odd = item_of(herb_row, 3);
    odd.rot = std::numeric_limits<float>::quiet_NaN();
    second->item.rot = odd.rot;
    EXPECT_EQ(io->find_floor_item_underfoot(odd), first);
    EXPECT_EQ(io->find_floor_item_underfoot(item_of(shield_row)), nullptr);
}

TEST_F(Underfoot, PickingUpTakesTheExactItemWithItsLine)
{
    lay(item_of(herb_row, 2));
    lay(item_of(herb_row, 3));
    EXPECT_TRUE(io->can_pick_up(item_of(herb_row, 3)));
    mark_calls();
    bool sound = true;
    EXPECT_EQ(io->pick_up(item_of(herb_row, 3), sound), camp::done_without_turn);
    EXPECT_FALSE(sound);
    ASSERT_EQ(held().slots.size(), 1u);
    EXPECT_EQ(held().slots[0].count(), 3);
    const auto left = items_at(here);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].count(), 2);
    EXPECT_EQ(logged().size(), 1u);
    EXPECT_FALSE(system().hold_list.empty()); // the closing pause keeps the floor busy
}

TEST_F(Underfoot, NoPickUpIntoAFullInventory)
{
    lay(item_of(herb_row, 2));
    while (held().has_room())
        inventory().insert(item_of(shield_row));
    const std::size_t count = held().slots.size();
    EXPECT_FALSE(io->can_pick_up(item_of(herb_row, 2)));
    bool sound = true;
    EXPECT_EQ(io->pick_up(item_of(herb_row, 2), sound), camp::refused);
    EXPECT_TRUE(sound);
    EXPECT_EQ(held().slots.size(), count);
    EXPECT_EQ(items_at(here).size(), 1u);
}

TEST_F(Underfoot, EquipmentUnderfootMayBePutOnUnlessItIsWorn)
{
    lay(item_of(shield_row));
    EXPECT_TRUE(io->can_equip_underfoot(item_of(shield_row)));
    data::item_t worn = item_of(shield_row);
    worn.owner_or_count = 10;
    lay(worn, here);
    EXPECT_FALSE(io->can_equip_underfoot(worn));
    EXPECT_FALSE(io->can_equip_underfoot(item_of(herb_row)));
}

TEST_F(Underfoot, PickingUpAndEquippingACursedPieceBindsWithoutTheLiftingPassive)
{
    struct case_t {
        const char* what;
        bool lifting_passive;
        bool cursed_after;
    };
    for (const case_t& c : {case_t{"binds", false, true}, case_t{"lifted", true, false}}) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        if (c.lifting_passive)
            give_passive(curse_lift_passive);
        lay(cursed_shield());
        mark_calls();
        EXPECT_EQ(io->pick_up_and_equip(cursed_shield(), 0, input), camp::turn_started);
        ASSERT_EQ(held().slots.size(), 1u);
        const data::item_t& worn = held().slots[0];
        EXPECT_EQ(worn.owner(), 10);
        EXPECT_EQ(worn.is_worn_cursed(), c.cursed_after);
        Lines expected{"wearing " + logged_name(worn)};
        if (c.cursed_after)
            expected.push_back("cursed [80ffff][]");
        EXPECT_EQ(logged(), expected);
        EXPECT_TRUE(items_at(here).empty());
        EXPECT_EQ(controller().state, battle::drive_state_t::still); // putting it on took a turn
    }
}

TEST_F(Underfoot, ASwapOnAFullInventoryExchangesTheItems)
{
    lay(item_of(herb_row, 2));
    while (held().has_room())
        inventory().insert(item_of(shield_row));
    const std::size_t count = held().slots.size();
    mark_calls();
    bool sound = true;
    EXPECT_EQ(io->swap_with_underfoot(item_of(herb_row, 2), sound, 0), camp::exchanged);
    EXPECT_FALSE(sound);
    EXPECT_EQ(held().slots.size(), count);
    EXPECT_EQ(held().slots.back().id, herb_row);
    const auto lying = items_at(here);
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0].id, shield_row);
    const Lines lines = logged();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("took ")) << lines.back();
}

TEST_F(Underfoot, AWornPieceIsTakenOffForTheSwapButACursedOneIsNotSwapped)
{
    data::item_t worn = item_of(shield_row);
    worn.owner_or_count = 10;
    inventory().insert(worn);
    lay(item_of(herb_row, 2));
    bool sound = true;
    EXPECT_EQ(io->swap_with_underfoot(item_of(herb_row, 2), sound, 0), camp::exchanged);
    ASSERT_EQ(items_at(here).size(), 1u);
    EXPECT_EQ(items_at(here)[0].owner(), 0); // lies on the floor taken off

    data::item_list_t::reset(data::item_list_id::inventory);
    data::item_t bound = cursed_shield();
    bound.owner_or_count = 10;
    inventory().insert(bound);
    const std::size_t lowers = system().lowers.entries.size();
    sound = true;
    EXPECT_EQ(io->swap_with_underfoot(items_at(here)[0], sound, 0), camp::refused);
    EXPECT_TRUE(sound);
    ASSERT_EQ(held().slots.size(), 1u);
    EXPECT_TRUE(held().slots[0].is_worn_cursed());
    EXPECT_EQ(system().lowers.entries.size(), lowers);
}

TEST_F(Underfoot, WithTheSightPassiveTheItemLaidDownInAnExchangeIsKnown)
{
    for (const bool sight : {false, true}) {
        SCOPED_TRACE(sight);
        data::item_list_t::reset(data::item_list_id::inventory);
        system().lowers = {};
        if (sight)
            give_passive(item_sight_passive);
        inventory().insert(data::item_t(info::find_unitinf(shield_row), 1));
        ASSERT_FALSE(held().slots[0].is_identified());
        lay(item_of(herb_row, 2));
        bool sound = true;
        ASSERT_EQ(io->swap_with_underfoot(item_of(herb_row, 2), sound, 0), camp::exchanged);
        ASSERT_EQ(items_at(here).size(), 1u);
        EXPECT_EQ(items_at(here)[0].is_identified(), sight);
    }
}

TEST_F(Underfoot, IndexesOutsideTheInventoryAreRefused)
{
    inventory().insert(item_of(herb_row, 2));
    lay(item_of(herb_row, 1));
    bool sound = true;
    for (const std::int32_t index : {-1, 1, 7}) {
        EXPECT_FALSE(io->can_drop_item(index));
        EXPECT_EQ(io->drop_item(index, sound), camp::refused);
        EXPECT_EQ(io->swap_with_underfoot(item_of(herb_row, 1), sound, index), camp::refused);
    }
    EXPECT_TRUE(sound);
    EXPECT_EQ(held().slots.size(), 1u);
    EXPECT_EQ(items_at(here).size(), 1u);
}

TEST_F(Underfoot, AStackIsPutDownWholeBesideThePlayer)
{
    inventory().insert(item_of(herb_row, 5));
    ASSERT_TRUE(io->can_drop_item(0));
    mark_calls();
    bool sound = true;
    EXPECT_EQ(io->drop_item(0, sound), camp::done_without_turn);
    EXPECT_FALSE(sound);
    EXPECT_TRUE(held().slots.empty());
    ASSERT_EQ(system().lowers.entries.size(), 1u);
    const auto& put = static_cast<const battle::unit::litem_t&>(*system().lowers.entries[0].lower);
    EXPECT_EQ(put.item.count(), 5);
    EXPECT_EQ(logged(), Lines{"put down " + logged_name(put.item)});
    EXPECT_EQ(commands_named("raise_actor"), 1);
    EXPECT_EQ(commands_named("subside"), 1);
}

TEST_F(Underfoot, ACursedWornPieceIsNotPutDown)
{
    data::item_t bound = cursed_shield();
    bound.owner_or_count = 10;
    inventory().insert(bound);
    EXPECT_FALSE(io->can_drop_item(0));
    bool sound = true;
    EXPECT_EQ(io->drop_item(0, sound), camp::refused);
    EXPECT_EQ(held().slots.size(), 1u);
    EXPECT_TRUE(system().lowers.entries.empty());
}

TEST_F(Underfoot, TheObjectCounterWrapsWithinItsIdRange)
{
    inventory().insert(item_of(herb_row, 1));
    *system().serial_counter = 0x1000000;
    bool sound = true;
    ASSERT_EQ(io->drop_item(0, sound), camp::done_without_turn);
    EXPECT_EQ(system().lowers.entries.back().lower->unit_id, 0x20000000);
}

TEST_F(Underfoot, ATrapUnderThePlayerIsWorkedFromTheCamp)
{
    EXPECT_FALSE(io->has_trap_underfoot(info::find_unitinf(silent_trap_row)));
    EXPECT_EQ(io->work_trap_underfoot(info::find_unitinf(silent_trap_row)), camp::refused);
    lay_trap(silent_trap_row);
    EXPECT_TRUE(io->has_trap_underfoot(info::find_unitinf(silent_trap_row)));
    mark_calls();
    // A silent trap starts nothing: refused, yet its description is logged with the pause.
    EXPECT_EQ(io->work_trap_underfoot(info::find_unitinf(silent_trap_row)), camp::refused);
    EXPECT_EQ(logged().size(), 1u);
    EXPECT_FALSE(system().hold_list.empty());

    lay_trap(skill_trap_row);
    EXPECT_EQ(io->work_trap_underfoot(info::find_unitinf(skill_trap_row)), camp::turn_started);
}

} // namespace
