// Where a defeat's consequences go: the order and suborder forms of the settlement's callbacks,
// the rewards of a unit taken off the field and the dropped-item releases.
#include "battle/act/action/action.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/outcomes/defeat_callback_sets.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/system/floors/floor_items.h"
#include "data/items/item_slot.h"
#include "data/tables/lookups.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

class DefeatCallbackSets : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        floor = build_fixture_floor(system(), {"#####", "#pe.#", "#####"}, legend);
        action = std::make_unique<act::action_t>(act::user_t(floor.unit('p'), false, false), info::skillinf_t{},
                                                 nullptr, 0, nullptr);
        battle::bt_text_table_t& texts = battle::bt_text_table();
        texts.needs_load = false;
        texts.groups[battle::bt_text_message_group].texts[33] = "exp <num>";
        texts.groups[battle::bt_text_message_group].texts[253] = "youriki <num>";
        texts.groups[battle::bt_text_message_group].texts[275] = "money <num>";
    }
    void TearDown() override
    {
        outcome_seams() = {};
        battle::reset_bt_text();
        RuleTest::TearDown();
    }
    // Money, youriki and experience of `amount` through the set.
    static void report(const defeat_callbacks_t& set, battle::unit::unit_t& gainer, battle::unit::unit_t& victim,
                       std::int32_t amount)
    {
        std::int32_t money = amount, youriki = amount, experience = amount;
        set.money(victim, money);
        set.youriki(20, victim, youriki);
        set.experience(gainer, victim, experience);
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> texts;
        for (const auto& suborder : action->suborders)
            if (const auto* line = dynamic_cast<const act::show_log_t<8>*>(suborder.get()))
                texts.emplace_back(line->message.c_str());
        return texts;
    }

    fixture_floor_t floor;
    std::unique_ptr<act::action_t> action;
    order_list_t orders;
};

TEST_F(DefeatCallbackSets, NothingIsToldOfAZeroGainButTheRewardsOfARemovedUnitTellIt)
{
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& victim = floor.unit('e');
    report(defeat_order_callbacks(orders, &player, victim), player, victim, 0);
    EXPECT_TRUE(orders.empty());
    report(defeat_suborder_callbacks(*action, std::nullopt), player, victim, 0);
    EXPECT_TRUE(action->suborders.empty());

    const defeat_callbacks_t rewards = defeat_reward_callbacks(*action);
    std::int32_t money = 0, youriki = 0;
    rewards.money(victim, money);
    rewards.youriki(20, victim, youriki);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_NE(lines()[0].find("money"), std::string::npos);
    EXPECT_NE(lines()[0].find('0'), std::string::npos);
    EXPECT_NE(lines()[1].find("youriki"), std::string::npos);
}

TEST_F(DefeatCallbackSets, AGainIsALogOrderOrALineAfterTheLastMark)
{
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& victim = floor.unit('e');
    report(defeat_order_callbacks(orders, &player, victim), player, victim, 7);
    ASSERT_EQ(orders.size(), 3u);
    for (const auto& order : orders) {
        const auto* line = dynamic_cast<const act::log_t*>(order.get());
        ASSERT_NE(line, nullptr);
        EXPECT_NE(std::string(line->message.c_str()).find('7'), std::string::npos);
    }
    report(defeat_suborder_callbacks(*action, std::nullopt), player, victim, 7);
    EXPECT_EQ(lines().size(), 3u);
}

TEST_F(DefeatCallbackSets, SpreadConditionsGoToTheirReportsInTheSetsForm)
{
    std::vector<std::string> calls;
    outcome_seams().push_condition_change = [&](order_list_t& into, battle::unit::unit_t&, battle::unit::unit_t& target,
                                                outcome_seams_t::condition_rows_t&& rows,
                                                const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {
        calls.push_back("orders " + std::to_string(target.unit_id) + " " + std::to_string(rows.size()) +
                        (&into == &orders ? " into the list" : ""));
    };
    outcome_seams().show_condition_change = [&](act::action_t& into, battle::unit::unit_t&, battle::unit::unit_t& target,
                                                outcome_seams_t::condition_rows_t&& rows,
                                                const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) {
        calls.push_back("suborders " + std::to_string(target.unit_id) + " " + std::to_string(rows.size()) +
                        (&into == action.get() ? " into the action" : ""));
    };
    battle::unit::unit_t& victim = floor.unit('e');
    battle::unit::unit_t& target = floor.unit('p');
    defeat_order_callbacks(orders, nullptr, victim).conditions(victim, target, {nullptr}, {}, {});
    defeat_suborder_callbacks(*action, std::nullopt).conditions(victim, target, {nullptr, nullptr}, {}, {});
    const std::string id = std::to_string(target.unit_id);
    EXPECT_EQ(calls, (std::vector<std::string>{"orders " + id + " 1 into the list",
                                               "suborders " + id + " 2 into the action"}));
}

TEST_F(DefeatCallbackSets, ADroppedItemAppearsAndIsLetGoOfByTheUnitItFellFromOrTheOwner)
{
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& victim = floor.unit('e');
    const auto drop = [&](const drop_callback_t& on_drop) {
        const battle::dropped_item_t dropped =
            battle::drop_item(system(), {3, 1}, battle::drop_by_rules_last, data::item_t(info::find_unitinf(310), 0),
                              shown().container());
        ASSERT_NE(dropped.item, nullptr);
        on_drop(victim, dropped.item, dropped.node);
    };
    drop(defeat_order_callbacks(orders, &player, victim).drop);
    drop(drop_order_callback(orders, player));
    ASSERT_EQ(orders.size(), 2u);
    for (const auto& [index, owner] : {std::pair{0u, &victim}, std::pair{1u, &player}}) {
        const auto& release = dynamic_cast<const act::discard_t&>(*orders[index]);
        ASSERT_EQ(release.held.size(), 1u);
        EXPECT_NE(release.held.front(), nullptr);
        EXPECT_EQ(release.unit, owner->unit_id) << index;
    }
    drop(defeat_suborder_callbacks(*action, std::nullopt).drop);
    ASSERT_EQ(action->suborders.size(), 1u);
    EXPECT_NE(dynamic_cast<const act::discard_object_t<7>&>(*action->suborders.front()).object, nullptr);
}

} // namespace
} // namespace orvane::test
