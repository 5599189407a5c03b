// The resolver's closing bookkeeping: the used item consumed and made known, the user's place in
// the capture record, an AI user's memory of its target, and the callbacks of the command.
#include "battle/logic/placement_rows.h"
#include "battle/logic/resolver/resolver_fixture.h"

#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/resolver/resolver_closing.h"
#include "battle/logic/resolver/resolver_seams.h"
#include "battle/unit/lower.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using orvane::test::potion;
constexpr std::int32_t sword = 700;

data::item_t slot_of(std::int32_t id, std::int32_t count_or_owner)
{
    data::item_t item(info::find_unitinf(id), 1);
    item.owner_or_count = count_or_owner;
    return item;
}

class ResolverClosing : public Resolver {
protected:
    void TearDown() override
    {
        logic::resolver_seams() = {};
        Resolver::TearDown();
    }

    data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }

    // Resolves the player's use of the item at the inventory index.
    std::int32_t use_item(std::int32_t item_id, std::int32_t index, std::uint8_t options = announce_with_costs)
    {
        auto item = std::make_shared<data::item_t>(slot_of(item_id, 1));
        battle::turn_command_t command(item, &row, 0);
        command.target = index;
        return resolve(command, 1, options);
    }
};

TEST_F(ResolverClosing, AUsedItemLeavesTheInventoryFromItsIndexOn)
{
    const std::int32_t worn_sword_owner = 20;
    const struct {
        const char* name;
        std::int32_t item;
        std::int32_t index;
        std::uint8_t options;
        std::vector<std::int32_t> after; // the slots' counts (owners for the swords)
    } cases[] = {
        {"the stack at the index", potion, 2, announce_with_costs, {2, worn_sword_owner, 1, 0}},
        {"the first at or after the index", potion, 1, announce_with_costs, {2, worn_sword_owner, 1, 0}},
        {"from the start when none follows", potion, 3, announce_with_costs, {1, worn_sword_owner, 2, 0}},
        {"the worn one passed over, the last one goes", sword, 0, announce_with_costs, {2, worn_sword_owner, 2}},
        {"announced without costs: nothing used", potion, 2,
         logic::resolve_option::announce | logic::resolve_option::no_costs, {2, worn_sword_owner, 2, 0}},
    };
    for (const auto& c : cases) {
        build(two_foes);
        inventory().slots = {slot_of(potion, 2), slot_of(sword, worn_sword_owner), slot_of(potion, 2),
                             slot_of(sword, 0)};
        use_item(c.item, c.index, c.options);
        ASSERT_TRUE(order) << c.name;
        std::vector<std::int32_t> after;
        for (const data::item_t& slot : inventory().slots)
            after.push_back(slot.owner_or_count);
        EXPECT_EQ(after, c.after) << c.name;
        const bool used = c.options == announce_with_costs;
        ASSERT_EQ(order->consumed_items != nullptr, used) << c.name;
        if (used) {
            EXPECT_EQ(*order->consumed_items, std::vector<std::int32_t>{c.item}) << c.name;
        }
    }
}

// The camp's use of an inventory item on the floor names the item by its slot alone.
TEST_F(ResolverClosing, AnItemUsedByItsInventorySlotAloneIsUsedUp)
{
    build(two_foes);
    inventory().slots = {slot_of(sword, 0), slot_of(potion, 2)};
    battle::turn_command_t command(1, &row, 0);
    command.id = potion;
    resolve(command, 1, announce_with_costs);
    ASSERT_TRUE(order);
    EXPECT_EQ(inventory().slots[1].owner_or_count, 1);
    ASSERT_TRUE(order->consumed_items);
    EXPECT_EQ(*order->consumed_items, std::vector<std::int32_t>{potion});
}

TEST_F(ResolverClosing, AFloorItemUsedInPlaceLosesOneOrVanishes)
{
    legend.lowers['i'] = {.race = potion, .count = 2};
    build({"#####", "#.u.#", "#.i.#", "#####"});
    const auto floor_item = std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find('i')->second);
    ASSERT_TRUE(floor_item);
    const std::shared_ptr<data::item_t> held(floor_item, &floor_item->item);
    for (const std::int32_t left : {1, 0}) {
        battle::turn_command_t command(held, &row, 0);
        resolve(command, 1);
        ASSERT_TRUE(order->consumed_items);
        EXPECT_EQ(*order->consumed_items, std::vector<std::int32_t>{potion});
        const bool erased = std::ranges::any_of(order->suborders, [&](const auto& suborder) {
            const auto* erase = dynamic_cast<const act::erase_actor_t*>(suborder.get());
            return erase && erase->unit == floor_item->unit_id;
        });
        EXPECT_EQ(erased, left == 0);
        EXPECT_EQ(logic::floor_item_of(system(), command) != nullptr, left > 0);
        if (left > 0) {
            EXPECT_EQ(floor_item->item.count(), left);
        }
    }
}

TEST_F(ResolverClosing, AKindSeenForTheFirstTimeShowsTheNewLabelsOfItsFloorItems)
{
    legend.lowers['i'] = {.race = potion};
    legend.lowers['s'] = {.race = sword};
    build({"#########", "#.......#", "#..e.i..#", "#...u...#", "#.s....g#", "#########"});
    data::item_t& same_kind = std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find('i')->second)->item;
    data::item_t& other_kind = std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find('s')->second)->item;
    const auto footers = [this] {
        std::vector<std::pair<std::int32_t, std::string>> found;
        for (const auto& suborder : order->suborders)
            if (const auto* footer = dynamic_cast<const act::footer_so*>(suborder.get()))
                found.emplace_back(footer->unit, std::string(footer->text.view()));
        return found;
    };
    inventory().slots = {slot_of(potion, 5)};
    for (const bool kind_known : {false, true}) {
        SCOPED_TRACE(kind_known ? "a known kind is no news" : "a new kind");
        same_kind.set_identified(false);
        other_kind.set_identified(false);
        if (kind_known)
            data::change_dungeon_record().item_marks[potion].state = 2;
        use_item(potion, 0);
        const auto& floor_item = *std::dynamic_pointer_cast<battle::unit::litem_t>(floor.lowers.find('i')->second);
        std::vector<std::pair<std::int32_t, std::string>> shown;
        if (!kind_known)
            shown.emplace_back(floor_item.unit_id, std::string(floor_item.floor_label().view()));
        EXPECT_EQ(footers(), shown);
        EXPECT_EQ(same_kind.is_identified(), !kind_known);
        EXPECT_FALSE(other_kind.is_identified());
    }
}

TEST_F(ResolverClosing, RecordingRowsKeepTheUsersPlaceInTheCaptureRecord)
{
    legend.units['w'] = {.race = 20, .side = 0x10, .facing = 3};
    legend.units['c'] = {.race = 20, .side = 0x02, .facing = 5, .valet = true};
    build({"#######", "#.u.e.#", "#.c.w.#", "#######"});
    row.flags[81 - 80] = 0x08;
    row.flags[84 - 80] = 0x20;
    for (const char user : {'u', 'w', 'c', 'e'}) {
        data::change_capture_record() = {};
        battle::turn_command_t command(info::unset_int, &row, 0);
        std::uint8_t options = announce_with_costs;
        logic::resolve_action(orders, order, unit(user), false, command, &no_flags, 1, 0, nullptr, &options, nullptr,
                              nullptr, nullptr, 0, 0);
        const data::capture_record_t& record = data::capture_record();
        const std::int32_t cell = stratum::to_grid_no({unit(user).area.x0, unit(user).area.y0});
        const bool own = user == 'u' || user == 'w';
        EXPECT_EQ(record.own.cell, own ? cell : -1) << user;
        EXPECT_EQ(record.own.facing, own ? unit(user).dir : 0) << user;
        EXPECT_EQ(record.own.stamp, own ? 1 : 0) << user;
        const data::cell_facing_t* by_kind = record.find_race(20);
        ASSERT_EQ(by_kind != nullptr, user == 'c') << user;
        if (by_kind) {
            EXPECT_EQ(by_kind->cell, cell);
            EXPECT_EQ(by_kind->facing, 5);
            EXPECT_EQ(record.races_stamp, 1);
        }
    }
}

TEST_F(ResolverClosing, AnAiUserTakesTheCaptureStampOfItsTarget)
{
    build(two_foes);
    data::change_capture_record().own.stamp = 7;
    data::change_capture_record().races_stamp = 9;
    auto context = std::make_shared<logic::ai_context_t>();
    context->target = floor.shared_unit('u');
    battle::turn_command_t command(info::unset_int, &row, 0);
    std::uint8_t options = announce_with_costs;
    logic::resolve_action(orders, order, unit('e'), false, command, &no_flags, 0, 0, nullptr, &options, nullptr,
                          nullptr, &context, 0, 0);
    EXPECT_EQ(unit('e').ai().capture_mark_1, 7);
    EXPECT_EQ(unit('e').ai().capture_mark_2, 0) << "the player's stamp only";
}

TEST_F(ResolverClosing, TheCommandSeesTheSuborderListAndTheEquipmentCheckAnswers)
{
    build(two_foes);
    row.flags[84 - 80] = 0x80; // announced: one suborder
    std::size_t seen = 0;
    logic::resolver_seams().item_use_hook = [](act::action_t&, const battle::turn_command_t&, logic::unit_state_t&,
                                               logic::unit_states_t& targets) {
        return std::int32_t(targets.size());
    };
    battle::turn_command_t command(info::unset_int, &row, 0);
    command.completion = [&](battle::turn_command_t::suborder_list_t& suborders) { seen = suborders.size(); };
    std::int32_t io_result = -1;
    std::uint8_t options = announce_with_costs;
    logic::resolve_action(orders, order, unit('u'), false, command, &no_flags, 0, 0, &io_result, &options, nullptr,
                          nullptr, nullptr, 0, 0);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(io_result, 1) << "one target snapshot";
}

} // namespace
