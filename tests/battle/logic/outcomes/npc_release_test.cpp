// A unit leaving play: the hold on it and its own hold end, and a hidden computer-controlled unit is
// shown again before its hide is let go.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/outcomes/npc_release.h"
#include "battle/logic/resolver/resolver_defeats.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/turn/step/game_turn_rules.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/hug.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

constexpr std::int32_t hold_passive = 0x24000007;

// 'p' the player; 'h' holds 'e'; 'f' a foe on its own.
class NpcRelease : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['h'] = {.race = 2050, .side = 0x0100};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        legend.units['f'] = {.race = 2050, .side = 0x0100};
        floor = build_fixture_floor(system(), {"#######", "#phe.f#", "#######"}, legend);
        battle::unit::begin_hug(unit('e'), unit('h'));
        give_passive(unit('h'), hold_passive);
        action = std::make_unique<act::action_t>(act::user_t(unit('p'), false, false), info::skillinf_t{}, nullptr, 0,
                                                 nullptr);
    }
    battle::unit::unit_t& unit(char letter) const { return floor.unit(letter); }
    battle::unit::npc_unit_t& npc(char letter) const { return dynamic_cast<battle::unit::npc_unit_t&>(unit(letter)); }

    // The unit hidden from view, as its hiding refresh leaves it.
    std::weak_ptr<void> hide(char letter)
    {
        npc(letter).hide_token = std::make_shared<int>(0);
        npc(letter).ai().hidden = true;
        return npc(letter).hide_token;
    }

    std::vector<std::string> order_kinds() const
    {
        std::vector<std::string> kinds;
        for (const auto& order : orders) {
            const act::order_t* entry = order.get();
            if (const auto* put_down = dynamic_cast<const act::end_hug_t*>(entry))
                kinds.push_back("put down " + std::to_string(put_down->serial));
            else if (const auto* shown = dynamic_cast<const act::show_t*>(entry))
                kinds.push_back("show " + std::to_string(shown->serial));
            else if (dynamic_cast<const act::waited_discard_t*>(entry))
                kinds.push_back("waited discard");
            else if (dynamic_cast<const act::discard_t*>(entry))
                kinds.push_back("discard");
            else
                kinds.push_back("other");
        }
        return kinds;
    }
    std::vector<std::string> suborder_kinds() const
    {
        std::vector<std::string> kinds;
        for (const auto& suborder : action->suborders) {
            const act::suborder_t* entry = suborder.get();
            if (const auto* put_down = dynamic_cast<const act::end_hug_so*>(entry))
                kinds.push_back("put down " + std::to_string(put_down->unit));
            else if (dynamic_cast<const act::shows_so<3>*>(entry))
                kinds.push_back("show");
            else if (dynamic_cast<const act::discard_object_t<6>*>(entry))
                kinds.push_back("discard shown");
            else if (dynamic_cast<const act::discard_object_t<3>*>(entry))
                kinds.push_back("discard hide");
            else
                kinds.push_back("other");
        }
        return kinds;
    }

    fixture_floor_t floor;
    order_list_t orders;
    std::unique_ptr<act::action_t> action;
};

TEST_F(NpcRelease, AHeldHiddenUnitIsPutDownShownAndItsHideLetGo)
{
    const std::weak_ptr<void> token = hide('e');
    discard_npc(orders, unit('e'), &unit('p'));
    EXPECT_FALSE(unit('h').has_passive_id(hold_passive));
    EXPECT_FALSE(unit('e').hug.in_hug());
    const std::string e = std::to_string(unit('e').unit_id);
    EXPECT_EQ(order_kinds(), (std::vector<std::string>{"put down " + e, "show " + e, "waited discard", "discard"}));
    EXPECT_EQ(npc('e').hide_token, nullptr);
    EXPECT_FALSE(npc('e').ai().hidden);
    orders.clear(); // the orders held the token
    EXPECT_TRUE(token.expired());
}

TEST_F(NpcRelease, AHolderLeavingEndsItsOwnHold)
{
    discard_npc(orders, unit('h'), nullptr);
    EXPECT_FALSE(unit('h').has_passive_id(hold_passive));
    EXPECT_FALSE(unit('e').hug.in_hug());
    EXPECT_EQ(order_kinds(), std::vector<std::string>{"put down " + std::to_string(unit('e').unit_id)});
}

// A blow's grip puts the hold on the unit it holds: its holder leaving ends that hold and puts
// the unit down, in both forms.
TEST_F(NpcRelease, AHolderLeavingEndsTheHoldOnTheUnitItHolds)
{
    battle::unit::unit_t& holder = unit('h');
    battle::unit::unit_t& held = unit('e');
    const std::string e = std::to_string(held.unit_id);
    for (const bool in_action : {false, true}) {
        SCOPED_TRACE(in_action ? "suborders" : "orders");
        holder.remove_passive(hold_passive);
        battle::unit::begin_hug(held, holder);
        give_passive(held, hold_passive);
        if (in_action)
            discard_npc_unhide(*action, holder);
        else
            discard_npc(orders, holder, nullptr);
        EXPECT_FALSE(held.has_passive_id(hold_passive));
        EXPECT_FALSE(held.hug.in_hug());
        EXPECT_FALSE(holder.hug.in_hug());
        if (in_action)
            EXPECT_EQ(suborder_kinds(), std::vector<std::string>{"put down " + e});
        else
            EXPECT_EQ(order_kinds(), std::vector<std::string>{"put down " + e});
    }
}

TEST_F(NpcRelease, AFreeVisibleUnitAndThePlayerGiveNothing)
{
    discard_npc(orders, unit('f'), nullptr);
    discard_npc(orders, unit('p'), nullptr);
    discard_npc_unhide(*action, unit('f'));
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(action->suborders.empty());
    EXPECT_TRUE(unit('h').has_passive_id(hold_passive)) << "another pair's hold stays";
}

TEST_F(NpcRelease, InAnActionTheUnitIsShownAgainAsSuborders)
{
    const std::weak_ptr<void> token = hide('e');
    discard_npc_unhide(*action, unit('e'));
    EXPECT_FALSE(unit('h').has_passive_id(hold_passive));
    EXPECT_EQ(suborder_kinds(), (std::vector<std::string>{"put down " + std::to_string(unit('e').unit_id), "show",
                                                          "discard shown", "discard hide"}));
    EXPECT_EQ(npc('e').hide_token, nullptr);
    EXPECT_FALSE(npc('e').ai().hidden);
    action->suborders.clear();
    EXPECT_TRUE(token.expired());
}

TEST_F(NpcRelease, TheGameRulesReleaseUnitsInTheTurnFlowAndInTheResolver)
{
    struct restore_t {
        ~restore_t()
        {
            battle::install_turn_rules(nullptr);
            defeat_outcomes() = {};
        }
    } restore;
    install_game_rules();
    battle::install_game_turn_rules();
    hide('e');
    battle::turn_rules().discard_npc(orders, unit('e'), nullptr);
    EXPECT_FALSE(unit('h').has_passive_id(hold_passive));
    EXPECT_EQ(npc('e').hide_token, nullptr);
    EXPECT_EQ(orders.size(), 4u);

    hide('f');
    ASSERT_TRUE(defeat_outcomes().discard_npc_unhide);
    defeat_outcomes().discard_npc_unhide(*action, unit('f'));
    EXPECT_EQ(suborder_kinds(), (std::vector<std::string>{"show", "discard shown", "discard hide"}));
}

} // namespace
} // namespace orvane::test
