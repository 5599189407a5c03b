#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/stratum/grid.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/player_steps.h"
#include "battle/unit/npc_units.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class UnitVisibility : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        // e is 4 king's steps from p, f 5.
        build({"###########", "#p.......c#", "#....e....#", "#.....f...#", "###########"}, party_legend());
        npc('e').hides = true;
        npc('f').hides = true;
    }

    battle::unit::npc_unit_t& npc(char letter) const
    {
        return dynamic_cast<battle::unit::npc_unit_t&>(unit(letter));
    }
    battle::act::action_t make_action() const
    {
        return battle::act::action_t(battle::act::user_t(unit('p'), false, false), info::skillinf_t{}, nullptr, 0,
                                     nullptr);
    }
    // e hidden by a hide order; answers its token.
    std::shared_ptr<void> hide_e()
    {
        battle::order_list_t orders;
        battle::act::emit_hide(npc('e'), orders, nullptr);
        return npc('e').hide_token;
    }
};

template <typename Order>
const Order& order_as(const battle::order_list_t& orders, std::size_t index)
{
    return dynamic_cast<const Order&>(*orders.at(index));
}

TEST_F(UnitVisibility, TheDecisionHidesNearTheProximityTestAndRevealsLater)
{
    struct case_t {
        const char* what;
        char letter;
        bool hides;
        bool recheck;
        bool force;
        std::uint32_t en;
        std::uint32_t hidden_since;
        int decision;
        std::uint32_t hidden_since_after;
    };
    const case_t cases[] = {
        {"4 steps in the first enemy turn", 'e', true, false, false, 1, 0, battle::logic::hide_now, 1},
        {"enemy turn 0 tests the distance too", 'e', true, false, false, 0, 7, battle::logic::hide_now, 0},
        {"5 steps: no hide, not yet revealed", 'f', true, false, false, 1, 0, battle::logic::hide_leave, 0},
        {"later turns need a recheck", 'e', true, false, false, 5, 4, battle::logic::hide_leave, 4},
        {"a recheck tests the distance", 'e', true, true, false, 5, 4, battle::logic::hide_now, 5},
        {"a recheck far away falls through", 'f', true, true, false, 5, 4, battle::logic::hide_leave, 4},
        {"revealed once the count exceeds the hiding turn + 1", 'e', true, false, false, 6, 4,
         battle::logic::hide_reveal, 4},
        {"forced", 'f', true, false, true, 5, 4, battle::logic::hide_reveal, 4},
        {"a unit that does not hide", 'e', false, true, true, 1, 0, battle::logic::hide_leave, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        auto& unit = npc(c.letter);
        unit.hides = c.hides;
        unit.recheck_hide = c.recheck;
        unit.ai().hidden_since = c.hidden_since;
        system().en_turns = c.en;
        EXPECT_EQ(battle::logic::decide_hide(unit, c.force), c.decision);
        EXPECT_EQ(unit.ai().hidden_since, c.hidden_since_after);
        if (c.hides) {
            EXPECT_FALSE(unit.recheck_hide);
        }
    }
}

TEST_F(UnitVisibility, AHideNamesTheUnitOrTheActingUnitByWhetherTheActorIsShown)
{
    struct case_t {
        const char* what;
        bool with_acting;
        bool actor_shown;
        std::int32_t subject_letter;
        bool joins_chain;
        std::uint8_t shown;
    };
    const case_t cases[] = {
        {"no acting unit", false, true, 'e', true, 0},
        {"acting, actor on screen", true, true, 'c', true, 1},
        {"acting, actor off screen", true, false, 'c', false, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        auto& e = npc('e');
        e.hide_token.reset();
        e.ai().hidden = false;
        shown().shown_actors.clear();
        if (c.actor_shown)
            shown().shown_actors.insert(e.unit_id);
        battle::order_list_t orders;
        battle::act::emit_hide(e, orders, c.with_acting ? &unit('c') : nullptr);
        ASSERT_EQ(orders.size(), 1u);
        const auto& hide = order_as<battle::act::hide_t>(orders, 0);
        EXPECT_EQ(hide.unit, unit(char(c.subject_letter)).unit_id);
        EXPECT_TRUE(hide.units.empty());
        EXPECT_EQ(hide.side_chain, c.joins_chain);
        EXPECT_FALSE(hide.continue_chain);
        EXPECT_EQ(hide.serial, e.unit_id);
        EXPECT_EQ(hide.shown, c.shown);
        EXPECT_EQ(hide.second, 0);
        EXPECT_EQ(hide.mode, 2);
        ASSERT_NE(e.hide_token, nullptr);
        EXPECT_EQ(hide.token.lock(), e.hide_token);
        EXPECT_TRUE(e.is_hidden());
        // A second hide while hidden records nothing.
        const std::shared_ptr<void> token = e.hide_token;
        e.ai().hidden = false;
        battle::order_list_t again;
        battle::act::emit_hide(e, again, nullptr);
        EXPECT_TRUE(again.empty());
        EXPECT_TRUE(e.ai().hidden);
        EXPECT_EQ(e.hide_token, token);
    }
}

TEST_F(UnitVisibility, ARevealDiscardsTheHideAfterAnyShow)
{
    auto& e = npc('e');
    // Without a hide only the flag goes.
    e.ai().hidden = true;
    battle::order_list_t none;
    battle::act::emit_show_or_discard(e, none, true, &unit('c'));
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(e.ai().hidden);

    struct case_t {
        const char* what;
        bool with_acting;
    };
    for (const case_t c : {case_t{"acting unit", true}, case_t{"no acting unit", false}}) {
        SCOPED_TRACE(c.what);
        std::weak_ptr<void> token = hide_e();
        battle::order_list_t orders;
        battle::act::emit_show_or_discard(e, orders, false, c.with_acting ? &unit('c') : nullptr);
        ASSERT_EQ(orders.size(), 1u);
        const auto& discard = order_as<battle::act::discard_t>(orders, 0);
        EXPECT_EQ(dynamic_cast<const battle::act::waited_discard_t*>(&discard), nullptr);
        EXPECT_EQ(discard.unit, c.with_acting ? unit('c').unit_id : e.unit_id);
        EXPECT_EQ(discard.side_chain, !c.with_acting);
        ASSERT_EQ(discard.held.size(), 1u);
        EXPECT_EQ(discard.held[0], token.lock());
        EXPECT_EQ(e.hide_token, nullptr);
        EXPECT_FALSE(e.ai().hidden);
        orders.clear();
        EXPECT_TRUE(token.expired()); // the discard held the last reference
    }

    // With show: the show, its waited discard, then the hide's discard, all naming the unit.
    std::weak_ptr<void> hide_token = hide_e();
    battle::order_list_t orders;
    battle::act::emit_show_or_discard(e, orders, true, &unit('c'));
    ASSERT_EQ(orders.size(), 3u);
    const auto& show = order_as<battle::act::show_t>(orders, 0);
    EXPECT_EQ(show.unit, e.unit_id);
    EXPECT_TRUE(show.side_chain);
    EXPECT_EQ(show.serial, e.unit_id);
    EXPECT_EQ(show.shown, 1);
    EXPECT_EQ(show.second, 0);
    EXPECT_EQ(show.mode, 1);
    const auto& waited = order_as<battle::act::waited_discard_t>(orders, 1);
    EXPECT_DOUBLE_EQ(waited.delay, 0.1);
    EXPECT_EQ(waited.unit, e.unit_id);
    ASSERT_EQ(waited.held.size(), 1u);
    EXPECT_EQ(waited.held[0], show.token.lock());
    const auto& discard = order_as<battle::act::discard_t>(orders, 2);
    EXPECT_EQ(dynamic_cast<const battle::act::waited_discard_t*>(&discard), nullptr);
    EXPECT_EQ(discard.unit, e.unit_id);
    EXPECT_EQ(discard.held.at(0), hide_token.lock());
    EXPECT_EQ(e.hide_token, nullptr);
    EXPECT_FALSE(e.ai().hidden);
}

TEST_F(UnitVisibility, TheSuborderFormsOfHideAndReveal)
{
    auto& e = npc('e');
    battle::act::action_t owner = make_action();
    battle::act::emit_hides_so(e, owner);
    battle::act::emit_hides_so(e, owner); // already hidden: nothing more
    ASSERT_EQ(owner.suborders.size(), 1u);
    const auto& hides = dynamic_cast<const battle::act::hides_so<7>&>(*owner.suborders[0]);
    EXPECT_EQ(hides.mark, 7);
    ASSERT_EQ(hides.entries.size(), 1u);
    EXPECT_EQ(hides.entries[0].first, e.unit_id);
    EXPECT_EQ(hides.entries[0].second.lock(), e.hide_token);
    EXPECT_EQ(hides.option_a, 0);
    EXPECT_EQ(hides.option_b, 0);
    EXPECT_EQ(hides.fade, 2);
    EXPECT_TRUE(e.ai().hidden);

    for (const bool show : {true, false}) {
        SCOPED_TRACE(show);
        if (!e.hide_token)
            hide_e();
        const std::shared_ptr<void> token = e.hide_token;
        battle::act::action_t revealing = make_action();
        battle::act::emit_unhide(e, revealing, show);
        ASSERT_EQ(revealing.suborders.size(), show ? 3u : 1u);
        if (show) {
            const auto& shows = dynamic_cast<const battle::act::shows_so<3>&>(*revealing.suborders[0]);
            ASSERT_EQ(shows.entries.size(), 1u);
            EXPECT_EQ(shows.entries[0].first, e.unit_id);
            EXPECT_EQ(shows.option_a, 1);
            EXPECT_EQ(shows.option_b, 0);
            EXPECT_EQ(shows.fade, 1);
            const auto& fresh = dynamic_cast<const battle::act::discard_object_t<6>&>(*revealing.suborders[1]);
            EXPECT_EQ(fresh.object, shows.entries[0].second.lock());
        }
        const auto& discard = dynamic_cast<const battle::act::discard_object_t<3>&>(*revealing.suborders.back());
        EXPECT_EQ(discard.object, token);
        EXPECT_EQ(e.hide_token, nullptr);
        EXPECT_FALSE(e.ai().hidden);
    }
    // No hide: only the flag.
    e.ai().hidden = true;
    battle::act::action_t idle = make_action();
    battle::act::emit_unhide(e, idle, true);
    EXPECT_TRUE(idle.suborders.empty());
    EXPECT_FALSE(e.ai().hidden);
}

TEST_F(UnitVisibility, TheUnitsRefreshRegistersOnceAndRecordsItsDecision)
{
    auto& e = npc('e');
    auto& f = npc('f');
    f.hides = false;
    e.registration_mark = -1;
    f.registration_mark = -1;
    system().en_turns = 1;
    battle::order_list_t orders;
    EXPECT_EQ(f.refresh_hiding(orders, false, nullptr), 0);
    EXPECT_EQ(e.refresh_hiding(orders, false, nullptr), 0); // hides
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_NE(dynamic_cast<const battle::act::hide_t*>(orders[0].get()), nullptr);
    ASSERT_EQ(battle::logic::hider_list().size(), 1u);
    EXPECT_EQ(battle::logic::hider_list()[0].lock().get(), &e);

    // Later: nothing while the hiding turn + 1 is not exceeded, then the reveal without show.
    system().en_turns = 2;
    EXPECT_EQ(e.refresh_hiding(orders, false, &unit('c')), -2);
    EXPECT_EQ(orders.size(), 1u);
    system().en_turns = 3;
    EXPECT_EQ(e.refresh_hiding(orders, false, &unit('c')), 0);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(order_as<battle::act::discard_t>(orders, 1).unit, unit('c').unit_id);
    EXPECT_EQ(battle::logic::hider_list().size(), 1u);

    // The forced form records suborders: a reveal while hidden, a hide near the player.
    battle::act::action_t owner = make_action();
    hide_e();
    EXPECT_EQ(e.refresh_hiding_forced(owner), 0);
    ASSERT_EQ(owner.suborders.size(), 1u);
    EXPECT_NE(dynamic_cast<const battle::act::discard_object_t<3>*>(owner.suborders[0].get()), nullptr);
    e.recheck_hide = true;
    EXPECT_EQ(e.refresh_hiding_forced(owner), 0);
    ASSERT_EQ(owner.suborders.size(), 2u);
    EXPECT_NE(dynamic_cast<const battle::act::hides_so<7>*>(owner.suborders[1].get()), nullptr);
    battle::act::action_t untouched = make_action();
    EXPECT_EQ(f.refresh_hiding_forced(untouched), 0);
    EXPECT_TRUE(untouched.suborders.empty());
}

TEST_F(UnitVisibility, AfterThePlayersStepOrRelocationEveryHiderDecidesWithForce)
{
    // Both hidden two enemy turns ago: left alone by an ordinary decision.
    system().en_turns = 5;
    for (const char letter : {'e', 'f'}) {
        npc(letter).ai().hidden_since = 5;
        npc(letter).registration_mark = -1;
        battle::order_list_t registration;
        EXPECT_EQ(npc(letter).refresh_hiding(registration, false, nullptr), -2);
        battle::act::emit_hide(npc(letter), registration, nullptr);
    }
    battle::unit::unit_t& player = unit('p');
    const std::int32_t old_cell = stratum::to_grid_no({1, 1}), new_cell = stratum::to_grid_no({2, 1});
    player.area = {2, 1, 3, 2};

    battle::act::action_t owner = make_action();
    battle::logic::on_player_relocated(owner, player, new_cell, old_cell);
    std::size_t reveals = 0;
    for (const auto& suborder : owner.suborders)
        reveals += dynamic_cast<const battle::act::discard_object_t<3>*>(suborder.get()) != nullptr;
    EXPECT_EQ(reveals, 2u);
    EXPECT_FALSE(npc('e').ai().hidden);
    EXPECT_FALSE(npc('f').ai().hidden);
    EXPECT_TRUE(npc('e').ai().player_relocated);

    // The order form after a step does the same.
    for (const char letter : {'e', 'f'}) {
        battle::order_list_t hiding;
        battle::act::emit_hide(npc(letter), hiding, nullptr);
    }
    battle::order_list_t orders;
    battle::logic::on_player_moved(orders, player, new_cell, new_cell, false, true);
    EXPECT_FALSE(npc('e').ai().hidden);
    EXPECT_FALSE(npc('f').ai().hidden);
}

} // namespace
