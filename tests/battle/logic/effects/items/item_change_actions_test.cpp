// The item-changing effects: the sweets turning an item into one of its group, refining and
// appending the acting unit's worn items, and burning items of the party and of foes.
#include "battle/act/orders/pick_up_orders.h"
#include "battle/logic/effects/items/item_change_actions.h"
#include "battle/logic/action_test.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t member = 10;
constexpr std::int32_t plain_item = 600;
constexpr std::int32_t weapon = 700;
constexpr std::int32_t burnable = 1031; // class 0x21000062
constexpr std::int32_t sweet_a = 630;
constexpr std::int32_t sweet_b = 631;

// The player 'a' acts on the foes 'b' and 'c'.
class ItemChanges : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("bc");
        legend.units['a'] = {.race = member, .side = 0x01};
        build({"#####", "#abc#", "#####"}, legend);
        set_log_texts({{104, "104"}, {110, "110 <num>"}, {132, "132 <num>"}, {133, "133"}, {134, "134"},
                       {305, "305"}, {306, "306"}});
    }

    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }
    static data::item_t item(std::int32_t id, std::int32_t count_or_owner = 1, std::uint32_t flags = 0)
    {
        data::item_t slot(info::find_unitinf(id));
        slot.flags |= flags;
        slot.owner_or_count = count_or_owner;
        return slot;
    }
    battle::unit::enemy_unit_t& foe(char letter) { return dynamic_cast<battle::unit::enemy_unit_t&>(floor.unit(letter)); }

    template <class Action>
    bool act_once(logic::unit_states_t& targets)
    {
        Action action(context(), skill_row);
        return action.global_before_compute(targets);
    }
    template <class Action>
    bool act_once()
    {
        logic::unit_states_t none;
        return act_once<Action>(none);
    }
    std::size_t burn_suborders() const
    {
        std::size_t count = 0;
        for (const auto& suborder : order->suborders)
            count += dynamic_cast<const act::burn_item_so*>(suborder.get()) != nullptr;
        return count;
    }
};

TEST_F(ItemChanges, SweetsTurnTheChosenItemEvenWithAStaleIndex)
{
    inventory().insert(item(plain_item, 1, data::item_unidentified));
    inventory().insert(item(plain_item, 2, data::item_identified));
    command.item_copy = std::make_shared<data::item_t>(item(plain_item));
    command.target = 0; // the unknown one is not taken while a known one exists...
    inventory().slots[0].id = 999; // ...because the index no longer names the item
    Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::sweets)];
    const std::int32_t turned = expected.next() % 2 == 0 ? sweet_a : sweet_b;
    EXPECT_TRUE(act_once<logic::sweets_t>());
    EXPECT_EQ(inventory().slots[1].id, turned);
    EXPECT_EQ(inventory().slots[1].count(), 2);
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::sweets)].x, expected.x);
    EXPECT_EQ(log_messages(), std::vector<std::string>{"306"});
    // No chosen item: nothing.
    command.item_copy.reset();
    EXPECT_FALSE(act_once<logic::sweets_t>());
}

TEST_F(ItemChanges, RefiningIsHeldAtTheCapSilently)
{
    skill_row.values[0] = 7; // the object kind of the item
    struct case_t {
        std::int32_t level, amount, after;
        std::size_t lines;
    };
    // The fixtures' btConfig 10 caps at 5.
    const case_t cases[] = {{1, 2, 3, 1}, {4, 5, 5, 1}, {7, 1, 5, 0}, {5, -2, 3, 0}};
    for (const case_t& c : cases) {
        inventory().slots.clear();
        inventory().insert(item(weapon, 0, data::item_equipment)); // not worn
        inventory().insert(item(weapon, member, data::item_equipment));
        inventory().slots[1].level = c.level;
        skill_row.param = c.amount;
        const std::size_t before = log_messages().size();
        EXPECT_TRUE(act_once<logic::refine_t>());
        EXPECT_EQ(inventory().slots[1].level, c.after) << c.level << " + " << c.amount;
        EXPECT_EQ(inventory().slots[0].level, 0);
        EXPECT_EQ(log_messages().size() - before, c.lines);
    }
    inventory().slots.clear();
    EXPECT_FALSE(act_once<logic::refine_t>());
}

TEST_F(ItemChanges, AppendsGoToWornWeaponsUnlessTheRowSaysNothing)
{
    inventory().insert(item(weapon, member, data::item_equipment | data::item_identified));
    skill_row.param = 5;
    skill_row.values[0] = 0;
    EXPECT_TRUE(act_once<logic::append_t>());
    EXPECT_EQ(inventory().slots[0].appends[0], 0);
    skill_row.values[0] = 1;
    EXPECT_TRUE(act_once<logic::append_t>());
    EXPECT_EQ(inventory().slots[0].appends[0], 5);
    EXPECT_EQ(log_messages(), std::vector<std::string>{"134"});
}

TEST_F(ItemChanges, BurnCountsFollowTheChanceAndWeights)
{
    skill_row.param = 0;
    struct case_t {
        float chance, two, three;
        std::int32_t burnt; // per source
    };
    const case_t cases[] = {{1.0f, 0.0f, 0.0f, 1}, {1.0f, 0.0f, 1.0f, 3}, {1.0f, 1.0f, 0.0f, 2}, {0.0f, 1.0f, 1.0f, 0}};
    for (const case_t& c : cases) {
        inventory().slots.clear();
        inventory().insert(item(burnable, 5));
        foe('b').carried_list();
        for (int i = 0; i < 4; ++i)
            foe('b').add_carried(item(burnable, 2));
        skill_row.reals[0] = c.chance;
        skill_row.reals[1] = c.two;
        skill_row.reals[2] = c.three;
        logic::unit_states_t targets;
        targets.push_back(state_of('a'));
        targets.push_back(state_of('b'));
        targets.push_back(state_of('c')); // carries nothing
        const Xorshift::xorshift_t<32> stored = data::dungeon_record().streams[std::size_t(data::stream_t::burn)];
        EXPECT_TRUE(act_once<logic::cremation_t>(targets));
        // The party loses one piece a burn, the foe a whole entry.
        EXPECT_EQ(inventory().slots.at(0).count(), 5 - c.burnt) << c.two << " " << c.three;
        EXPECT_EQ(foe('b').state().carried.size(), std::size_t(4 - c.burnt));
        Xorshift::xorshift_t<32> advanced = stored;
        advanced.next();
        EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::burn)].x, advanced.x);
    }
}

TEST_F(ItemChanges, TheLastPieceInUseIsNeverBurnt)
{
    skill_row.param = 1; // the acting player's own items
    skill_row.reals[0] = 1.0f;
    const auto used = std::make_shared<data::item_t>(item(burnable, 1));
    battle::turn_command_t use(used, &skill_row, 0);
    command.id = burnable;
    inventory().insert(item(burnable, 1));
    const auto burn = [&] {
        logic::action_context_t with_item = context();
        with_item.command = &use;
        logic::cremation_t action(with_item, skill_row);
        logic::unit_states_t none;
        return action.global_before_compute(none);
    };
    EXPECT_TRUE(burn());
    EXPECT_EQ(inventory().size(), 1u);
    EXPECT_EQ(burn_suborders(), 0u);
    inventory().slots[0].owner_or_count = 2; // a stack of two can burn
    EXPECT_TRUE(burn());
    EXPECT_EQ(inventory().slots.at(0).count(), 1);
    EXPECT_EQ(burn_suborders(), 1u);
    EXPECT_EQ(log_messages(), std::vector<std::string>{"110 1"});
}

} // namespace
