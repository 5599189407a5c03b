// What the camp asks of an item before it offers to use or throw it over the floor, and the rows
// a throw acts with.
#include "battle/camp_io/camp_io_fixture.h"
#include "battle/camp_io/throw_skills.h"
#include "data/tables/lookups.h"

using namespace orvane;
using namespace orvane::test;

namespace {

class ItemChecks : public CampIoTest {
protected:
    std::int32_t give(const data::item_t& item) { return std::int32_t(inventory().insert(item)); }
};

TEST_F(ItemChecks, UseStateAsksForAUseRowAndWhetherThePlayerCanPay)
{
    struct case_t {
        const char* what;
        std::int32_t row;
        bool affordable;
        std::int32_t state;
    };
    const case_t cases[] = {
        {"an item with a use row", one_item_use, true, 1},
        {"the player cannot pay", one_item_use, false, -1},
        {"no use row", without_use, true, 0},
        {"equipment is not used so", shield_row, true, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        port.affordable = c.affordable;
        give(item_of(c.row, 2));
        const std::int32_t second = give(item_of(c.row, 1)); // the first slot of the id answers
        EXPECT_EQ(io->use_item_state(second), c.state);
        EXPECT_EQ(io->can_use_item(second), c.state > 0);
        EXPECT_EQ(io->can_use_item_ref(item_of(c.row)), c.state > 0);
    }
    EXPECT_EQ(io->use_item_state(99), 0);
    EXPECT_EQ(io->use_item_state(-1), 0);
}

TEST_F(ItemChecks, AnItemSkillIsUnsealedForAUsableItemThatMayLeaveWithSkillsNotSealed)
{
    data::item_t cursed = item_of(flicked_weapon);
    cursed.flags |= data::item_cursed;
    cursed.owner_or_count = 10;
    struct case_t {
        const char* what;
        data::item_t item;
        bool aim;
        bool sealed;
        bool unsealed;
    };
    const case_t cases[] = {
        {"a usable item", item_of(one_item_use), false, false, true},
        {"aimed, but it does not aim", item_of(one_item_use), true, false, false},
        {"an aiming item aimed", item_of(aiming_item), true, false, true},
        {"without the usable bit", item_of(without_use), false, false, false},
        {"skills sealed", item_of(one_item_use), false, true, false},
        {"a worn cursed weapon", cursed, false, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        player().clear_stored_passives();
        if (c.sealed)
            give_passive(seals_skills_passive);
        const std::int32_t index = give(c.item);
        EXPECT_EQ(io->item_skill_unsealed(index, c.aim), c.unsealed);
        if (!c.aim) {
            EXPECT_EQ(io->item_ref_unsealed(c.item), c.unsealed || c.item.is_worn_cursed());
        }
    }
    EXPECT_FALSE(io->item_skill_unsealed(99, false));
}

TEST_F(ItemChecks, AnItemSlotIsValidWhenItsRowFitsAndTheInventoryHoldsSomething)
{
    data::item_t single_herb = item_of(herb_row);
    single_herb.flags |= data::item_equipment;
    data::item_t stacked_shield = item_of(shield_row);
    stacked_shield.flags &= ~data::item_equipment;
    data::item_t other_row = item_of(herb_row);
    other_row.row = info::find_unitinf(one_item_use);
    struct case_t {
        const char* what;
        data::item_t item;
        bool valid;
    };
    const case_t cases[] = {
        {"a stack", item_of(herb_row, 2), true},
        {"a single item", item_of(shield_row), true},
        {"no item", data::item_t{}, false},
        {"a stack of equipment", stacked_shield, false},
        {"a single item of a stacking kind", single_herb, false},
        {"a row of another id", other_row, false},
    };
    give(item_of(herb_row));
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(io->item_slot_valid(c.item), c.valid);
    }
    data::item_list_t::reset(data::item_list_id::inventory);
    EXPECT_FALSE(io->item_slot_valid(item_of(herb_row)));
}

TEST_F(ItemChecks, ThrowModesHaveTheirRows)
{
    const std::pair<std::int32_t, std::int32_t> modes[] = {
        {-1, 0x1000002B}, {0, 0x10000020}, {1, 0x10000029}, {2, 0x1000002A}};
    for (const auto& [mode, id] : modes) {
        SCOPED_TRACE(mode);
        ASSERT_NE(battle::mode_skill(mode), nullptr);
        EXPECT_EQ(battle::mode_skill(mode)->id, id);
    }
    EXPECT_EQ(battle::mode_skill(3), nullptr);
    EXPECT_EQ(battle::mode_skill(-2), nullptr);
}

TEST_F(ItemChecks, AThrownItemActsWithTheRowOfItsKindAndClass)
{
    struct case_t {
        const char* what;
        std::int32_t item;
        bool strong;
        std::int32_t row;
    };
    const case_t cases[] = {
        {"a consumable", one_item_use, false, 0x10000034},
        {"a weapon", flicked_weapon, false, 0x10000031},
        {"a shield without its row in the table", shield_row, false, 0x10000030},
        {"class 0x21000060 with its own row", own_row_special, false, own_row_special},
        {"class 0x21000062", class_62_special, false, 0x10000035},
        {"class 0x21000063", class_63_special, false, 0x10000448},
        {"no item row", 0x7FFF0000, false, 0x10000030},
        {"a stronger throw", one_item_use, true, 0x10000064},
        {"a stronger throw without its row", flicked_weapon, true, 0x10000031},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        player().clear_stored_passives();
        if (c.strong)
            give_passive(strong_throw_passive);
        const info::skillinf_t* row = battle::item_throw_skill(c.item, player());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.row);
    }
}

} // namespace
