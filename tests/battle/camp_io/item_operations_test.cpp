// Using, throwing and putting on items from the camp over the floor: each becomes the player's
// turn (or a line), and what the command carries to the rules.
#include "battle/camp_io/camp_io_fixture.h"
#include "battle/camp_io/camp_item_answers.h"
#include "battle/camp_io/throw_skills.h"
#include "battle/kit/config_fixture.h"
#include "battle/logic/rules/camp_item_port.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/system/floors/floor_items.h"
#include "data/record/run_records.h"

#include <optional>

using namespace orvane;
using namespace orvane::test;

namespace {

class ItemOperations : public CampIoTest {
protected:
    void SetUp() override
    {
        CampIoTest::SetUp();
        use_texts(battle::bt_text_message_group, {{130, "knows <item>"},
                                                  {156, "wearing <item>"},
                                                  {157, "took off <item>"},
                                                  {161, "cursed <unit>"},
                                                  {170, "feels strong"},
                                                  {313, "knows all"}});
    }
    void TearDown() override
    {
        restore_fixture_config();
        CampIoTest::TearDown();
    }

    std::int32_t give(const data::item_t& item) { return std::int32_t(inventory().insert(item)); }
    std::vector<std::int32_t> counts_here() const
    {
        std::vector<std::int32_t> counts;
        for (const data::item_t& item : items_at({1, 1}))
            counts.push_back(item.count());
        return counts;
    }
    // The floor items under the player, in index order.
    std::vector<std::shared_ptr<battle::unit::litem_t>> items_at_objects() const
    {
        std::vector<std::shared_ptr<battle::unit::litem_t>> items;
        for (const auto& entry : system().lowers.entries)
            if (auto item = std::dynamic_pointer_cast<battle::unit::litem_t>(entry.lower); item && item->x == 1 && item->z == 1)
                items.push_back(item);
        return items;
    }
    static data::item_t worn(std::int32_t row, bool cursed)
    {
        data::item_t item = item_of(row);
        item.owner_or_count = 10;
        if (cursed)
            item.flags |= data::item_cursed;
        return item;
    }
};

TEST_F(ItemOperations, ThrowingOneOfAStackLeavesTheRestAndThrowsANewFloorItem)
{
    struct case_t {
        const char* what;
        data::item_t item;
        std::int32_t mode;
        std::vector<std::int32_t> left; // the counts left in the inventory
    };
    const case_t cases[] = {
        {"one of three", item_of(one_item_use, 3), 0, {3 - 1}},
        {"the last one", item_of(one_item_use, 1), 1, {}},
        {"a weapon", item_of(flicked_weapon), 2, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        const std::int32_t index = give(c.item);
        resolved.reset();
        const std::size_t lying = items_at({1, 1}).size();
        EXPECT_EQ(io->throw_item(index, input, c.mode), camp::turn_started);
        std::vector<std::int32_t> left;
        for (const data::item_t& slot : held().slots)
            left.push_back(slot.count());
        EXPECT_EQ(left, c.left);
        ASSERT_EQ(items_at({1, 1}).size(), lying + 1);
        EXPECT_EQ(items_at({1, 1}).back().count(), 1);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->skill, battle::mode_skill(c.mode)->id);
        EXPECT_EQ(resolved->override_skill, c.item.is_equipment() ? 0x10000031 : 0x10000034);
        ASSERT_TRUE(resolved->item);
        EXPECT_EQ(resolved->item->id, c.item.id);
        EXPECT_EQ(resolved->item->count(), 1);
        EXPECT_TRUE(resolved->hide); // the thrown item's actor stays hidden until it flies
    }
}

TEST_F(ItemOperations, AThrowIsRefusedWithNothingChanged)
{
    struct case_t {
        const char* what;
        data::item_t item;
        std::int32_t index_offset;
        std::int32_t mode;
    };
    const case_t cases[] = {
        {"a worn weapon", worn(flicked_weapon, false), 0, 0},
        {"no use or throw", item_of(without_use, 2), 0, 0},
        {"a mode without a row", item_of(one_item_use, 2), 0, 3},
        {"an index past the list", item_of(one_item_use, 2), 1, 0},
        {"a stale index", item_of(one_item_use, 2), -2, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        const std::int32_t index = give(c.item);
        const data::item_list_t before = held();
        resolved.reset();
        EXPECT_EQ(io->throw_item(index + c.index_offset, input, c.mode), camp::refused);
        EXPECT_EQ(held().slots.size(), before.slots.size());
        EXPECT_EQ(held().slots[0].owner_or_count, before.slots[0].owner_or_count);
        EXPECT_TRUE(items_at({1, 1}).empty());
        EXPECT_FALSE(resolved);
    }
}

TEST_F(ItemOperations, TheFlickedWeaponIsTakenOffUnlessACurseHoldsIt)
{
    for (const bool cursed : {false, true}) {
        SCOPED_TRACE(cursed ? "cursed" : "plain");
        data::item_list_t::reset(data::item_list_id::inventory);
        const std::int32_t index = give(worn(flicked_weapon, cursed));
        battle::throw_record_t record;
        EXPECT_EQ(io->take_out_for_throw(index, record, -1), !cursed);
        EXPECT_EQ(held().slots.size(), cursed ? 1u : 0u);
        EXPECT_EQ(record.thrown != nullptr, !cursed);
        if (!cursed) {
            EXPECT_EQ(record.thrower.get(), &player());
            EXPECT_EQ(record.mode_skill->id, 0x1000002B);
            EXPECT_EQ(record.thrown->item.owner(), 0);
        }
    }
}

TEST_F(ItemOperations, ThrowingFromAFloorStackLeavesTheRestWhereItLay)
{
    lay(item_of(one_item_use, 2));
    EXPECT_EQ(io->throw_underfoot(item_of(one_item_use, 2), 0, input, 0), camp::turn_started);
    EXPECT_EQ(counts_here(), (std::vector<std::int32_t>{1, 1}));
    ASSERT_TRUE(resolved && resolved->item);
    EXPECT_EQ(resolved->item.get(), &items_at_objects().back()->item); // the new one flies
    EXPECT_TRUE(resolved->hide);

    resolved.reset();
    const auto single = items_at_objects().front();
    EXPECT_EQ(io->throw_underfoot(item_of(one_item_use, 1), 0, input, 1), camp::turn_started);
    ASSERT_TRUE(resolved && resolved->item);
    EXPECT_EQ(resolved->item.get(), &single->item); // a single floor item flies itself
    EXPECT_FALSE(resolved->hide);

    EXPECT_EQ(io->throw_underfoot(item_of(without_use, 1), 0, input, 0), camp::refused);
    EXPECT_EQ(io->throw_underfoot(item_of(one_item_use, 1), 0, input, 7), camp::refused);
}

TEST_F(ItemOperations, UsingAnItemCarriesItsUseKindToTheCommand)
{
    const data::item_t target = item_of(herb_row);
    struct case_t {
        const char* what;
        std::int32_t row;
        const data::item_t* before;
        const data::item_t* after;
        bool hook;
    };
    const case_t cases[] = {
        {"on one item", one_item_use, nullptr, &target, true},
        {"on one item, none given", one_item_use, nullptr, nullptr, false},
        {"on two items", two_item_use, &target, &target, true},
        {"on two items, one given", two_item_use, nullptr, &target, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        give(item_of(herb_row));
        const std::int32_t index = give(item_of(c.row, 2));
        resolved.reset();
        EXPECT_EQ(io->use_inventory_item(index, input, c.before, c.after), camp::turn_started);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->skill, c.row);
        EXPECT_EQ(resolved->id, c.row);
        EXPECT_EQ(resolved->target, index);
        EXPECT_EQ(resolved->hook, c.hook);
    }
    EXPECT_EQ(io->use_inventory_item(give(item_of(without_use)), input, nullptr, nullptr), camp::refused);
    EXPECT_EQ(io->use_inventory_item(99, input, nullptr, nullptr), camp::refused);
}

TEST_F(ItemOperations, AnItemIsUsedFromUnderfootOrAtOnceWithTheGivenValue)
{
    struct case_t {
        const char* what;
        bool underfoot;
        bool now;
        bool affordable;
        camp::result_id result;
    };
    const case_t cases[] = {
        {"from underfoot", true, false, true, camp::turn_started},
        {"from underfoot at once", true, true, true, camp::turn_started},
        {"from underfoot, not affordable", true, false, false, camp::refused},
        {"from underfoot at once, not affordable", true, true, false, camp::refused},
        {"from the inventory at once", false, true, true, camp::turn_started},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        port.affordable = c.affordable;
        const data::item_t herbs = item_of(one_item_use, 2);
        const std::shared_ptr<battle::unit::litem_t> lying = c.underfoot ? lay(herbs) : nullptr;
        const std::int32_t index = c.underfoot ? -1 : give(herbs);
        resolved.reset();
        const camp::result_id result = c.underfoot ? (c.now ? io->use_underfoot_item_now(herbs, 5, input)
                                                            : io->use_underfoot_item(herbs, input, nullptr, nullptr))
                                                   : io->use_inventory_item_now(index, 5, input);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(resolved.has_value(), c.result == camp::turn_started);
        if (resolved) {
            EXPECT_EQ(resolved->skill, one_item_use);
            EXPECT_EQ(resolved->value, c.now ? 5 : 0);
            if (c.underfoot) {
                EXPECT_EQ(resolved->item.get(), &lying->item); // the floor item's own item
            } else {
                EXPECT_EQ(resolved->target, index);
            }
        }
        if (lying)
            system().lowers.erase_by_serial(lying->unit_id);
    }
    EXPECT_EQ(io->use_underfoot_item(item_of(herb_row), input, nullptr, nullptr), camp::refused); // none lies here
}

TEST_F(ItemOperations, AnIdentificationMayRevealTheWholeInventory)
{
    struct case_t {
        const char* what;
        const char* chance; // btConfig 76; null absent
        bool all_known;
    };
    const case_t cases[] = {{"no bonus configured", nullptr, false}, {"a sure bonus", "1.0", true}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chance)
            write_config_entries({{76, c.chance}});
        else
            write_config_entries({});
        data::item_list_t::reset(data::item_list_id::inventory);
        const data::item_t unknown = [] {
            data::item_t item(info::find_unitinf(unknown_item), 1);
            item.owner_or_count = 1;
            return item;
        }();
        const std::int32_t index = give(item_of(identifying_item, 2));
        give(unknown);
        data::item_t other = item_of(herb_row);
        other.set_identified(false);
        give(other);
        resolved.reset();
        EXPECT_EQ(io->use_inventory_item(index, input, nullptr, &unknown), camp::turn_started);
        EXPECT_TRUE(held().slots[1].is_identified()); // the item the identification was used on
        EXPECT_EQ(held().slots[2].is_identified(), c.all_known);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->skill, c.all_known ? 0x23000009 : identifying_item);
        EXPECT_TRUE(resolved->hook);
    }
}

TEST_F(ItemOperations, TheIdentifiedKindShowsTheNewLabelsOfItsFloorItemsAfterTheLines)
{
    data::item_list_t::reset(data::item_list_id::inventory);
    data::item_t unknown(info::find_unitinf(unknown_item), 1);
    unknown.owner_or_count = 1;
    const std::int32_t index = give(item_of(identifying_item, 2));
    give(unknown);
    const battle::dropped_item_t lying = battle::drop_item(system(), {3, 2}, battle::drop_by_rules_first, unknown, nullptr);
    const battle::dropped_item_t other = battle::drop_item(system(), {4, 2}, battle::drop_by_rules_first, item_of(herb_row), nullptr);
    ASSERT_TRUE(lying.item && other.item);
    lying.item->item.set_identified(false);
    other.item->item.set_identified(false);
    resolved.reset();
    ASSERT_EQ(io->use_inventory_item(index, input, nullptr, &unknown), camp::turn_started);
    ASSERT_TRUE(resolved && resolved->completion);

    battle::turn_command_t::suborder_list_t suborders;
    resolved->completion(suborders);
    ASSERT_EQ(suborders.size(), 2u) << "the line of the identified item, then the label";
    const auto* label = dynamic_cast<const battle::act::footer_so*>(suborders.back().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->unit, lying.item->unit_id);
    EXPECT_EQ(label->text.view(), lying.item->floor_label().view());
    EXPECT_TRUE(lying.item->item.is_identified());
    EXPECT_FALSE(other.item->item.is_identified()) << "another kind stays unknown";
}

TEST_F(ItemOperations, PuttingOnEndsWithTheStillTurnAndACurseThatBindsIsShown)
{
    struct case_t {
        const char* what;
        bool cursed;
        bool lifting;
        bool bonus;
        std::vector<std::string> lines;
    };
    const case_t cases[] = {
        {"plain", false, false, false, {"wearing NAME"}},
        {"cursed, binding", true, false, false, {"wearing NAME", "cursed [80ffff][]"}},
        {"cursed, lifted", true, true, false, {"wearing NAME"}},
        {"with a new bonus line", false, false, true, {"wearing NAME", "feels strong"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        data::item_list_t::reset(data::item_list_id::inventory);
        player().clear_stored_passives();
        if (c.lifting)
            give_passive(curse_lift_passive);
        if (c.bonus)
            give_passive(bonus_passive);
        data::item_t shield = item_of(shield_row);
        if (c.cursed)
            shield.flags |= data::item_cursed;
        const std::int32_t index = give(shield);
        mark_calls();
        const long motions = commands_named("anime");
        EXPECT_EQ(io->equip_item(index, input), camp::turn_started);
        EXPECT_EQ(held().slots[0].owner(), 10);
        std::vector<std::string> expected = c.lines;
        expected[0] = "wearing " + logged_name(shield);
        EXPECT_EQ(logged(), expected);
        EXPECT_EQ(commands_named("anime") - motions, c.cursed && !c.lifting ? 1 : 0);
        EXPECT_EQ(controller().state, battle::drive_state_t::still);
    }
}

TEST_F(ItemOperations, TakingOffClearsTheWearerOfASingleItemAndAlwaysLogs)
{
    const std::int32_t shield = give(worn(shield_row, false));
    const std::int32_t herbs = give(item_of(herb_row, 2));
    mark_calls();
    EXPECT_EQ(io->unequip_item(shield), camp::done_without_turn);
    EXPECT_EQ(held().slots[0].owner(), 0);
    EXPECT_EQ(io->unequip_item(herbs), camp::done_without_turn);
    EXPECT_EQ(held().slots[1].count(), 2);
    EXPECT_EQ(logged().size(), 2u);
    EXPECT_EQ(commands_named("set_pc_hp"), 2);
    EXPECT_EQ(io->unequip_item(5), camp::refused);
}

TEST_F(ItemOperations, APassiveOfKind143RevealsTheInventory)
{
    data::item_t unknown(info::find_unitinf(unknown_item), 1);
    unknown.owner_or_count = 1;
    give(unknown);
    io->refresh_identification();
    EXPECT_FALSE(held().slots[0].is_identified());
    give_passive(reveals_passive);
    io->refresh_identification();
    EXPECT_TRUE(held().slots[0].is_identified());
    EXPECT_TRUE(data::dungeon_record().rewards.contains(unknown_item));
}

TEST_F(ItemOperations, MarkingAnItemKnownIdentifiesItsIdAndRecordsIt)
{
    data::item_t unknown(info::find_unitinf(unknown_item), 1);
    unknown.owner_or_count = 1;
    give(unknown);
    data::item_t copy = unknown;
    io->mark_item_known(&copy);
    EXPECT_TRUE(copy.is_identified());
    EXPECT_TRUE(held().slots[0].is_identified());
    EXPECT_TRUE(data::dungeon_record().rewards.contains(unknown_item));
    io->mark_item_known(nullptr);
}

// The rules' item use asks the camp interface through its port.
class CampItemAnswers : public ItemOperations {
protected:
    void SetUp() override
    {
        ItemOperations::SetUp();
        battle::install_camp_item_answers();
    }
    void TearDown() override
    {
        battle::logic::install_camp_item_port(nullptr);
        ItemOperations::TearDown();
    }
};

TEST_F(CampItemAnswers, TheFlickedWeaponIsPreparedAsAThrowOfItsFloorItem)
{
    const std::int32_t index = std::int32_t(inventory().insert(worn(flicked_weapon, false)));
    const auto use = battle::logic::camp_item_port().prepare_item_use(system(), std::size_t(index), -1);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->user.get(), &player());
    EXPECT_EQ(use->skill_row->id, 0x1000002B);
    EXPECT_EQ(use->override_row->id, 0x10000031);
    ASSERT_EQ(items_at({1, 1}).size(), 1u);
    ASSERT_TRUE(use->item);
    EXPECT_EQ(use->item->id, flicked_weapon);
    EXPECT_TRUE(use->hide);
    EXPECT_TRUE(held().slots.empty());

    EXPECT_FALSE(battle::logic::camp_item_port().prepare_item_use(system(), held().size(), -1)); // none worn
}

TEST_F(CampItemAnswers, TheSlotOperationAsksWhetherTheAimingItemsSkillIsUnsealed)
{
    const std::size_t aiming = inventory().insert(item_of(aiming_item));
    const std::size_t plain = inventory().insert(item_of(one_item_use));
    EXPECT_TRUE(battle::logic::camp_item_port().operate_slot(system(), aiming, 1));
    EXPECT_FALSE(battle::logic::camp_item_port().operate_slot(system(), plain, 1));
    EXPECT_TRUE(battle::logic::camp_item_port().operate_slot(system(), plain, 0));
    EXPECT_FALSE(battle::logic::camp_item_port().operate_slot(system(), held().size(), 1));
}

} // namespace
