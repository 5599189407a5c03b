#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/field_state_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/upkeep/field_countdowns.h"

#include <gtest/gtest.h>

#include <climits>

using namespace orvane;
using namespace orvane::test;

namespace {

class FieldCountdowns : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        use_battle_texts({{187, "<d1>The alert is over."}, {316, "The silence lifts."}, {323, "The poison rain stops."}});
        build(party_and_two_foes(), party_legend());
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        TurnTest::TearDown();
    }

    std::weak_ptr<battle::unit::unit_t> ref(char letter) const
    {
        return std::static_pointer_cast<battle::unit::unit_t>(unit(letter).shared_from_this());
    }
};

template <typename Order>
const Order* order_at(const battle::order_list_t& orders, std::size_t index)
{
    return index < orders.size() ? dynamic_cast<const Order*>(orders[index].get()) : nullptr;
}

TEST_F(FieldCountdowns, AStateEndsWhenItsLastTurnIsCountedDown)
{
    struct case_t {
        std::int32_t turns;
        bool ends;
        std::int32_t left;
    };
    const case_t cases[] = {{3, false, 2}, {2, false, 1}, {1, true, 0}, {0, true, 0}, {-4, true, 0}, {INT_MIN, true, 0}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.turns);
        battle::order_list_t orders;
        battle::countdown_context_t context{ref('e'), &orders};
        auto& alert = system().world.alert;
        alert = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{c.turns, 1.5f, 0});
        auto& rain = system().world.poison_rain;
        rain = std::make_unique<std::int32_t>(c.turns);
        EXPECT_EQ(battle::tick_alert(context, alert), c.ends);
        EXPECT_EQ(battle::tick_poison_rain(context, rain), c.ends);
        EXPECT_EQ(alert == nullptr, c.ends);
        EXPECT_EQ(rain == nullptr, c.ends);
        if (!c.ends) {
            EXPECT_EQ(alert->turns, c.left);
            EXPECT_EQ(*rain, c.left);
        }
        EXPECT_EQ(orders.size(), c.ends ? 4u : 0u);
    }
}

TEST_F(FieldCountdowns, TheEndIsShownAndLoggedForTheCurrentActorWhileItLives)
{
    struct case_t {
        const char* what;
        bool actor_alive;
        bool (*tick)(battle::countdown_context_t&, battle::system_t&);
        const char* message;
        bool (*is_show)(const battle::act::order_t*);
    };
    const case_t cases[] = {
        {"alert", true,
         [](battle::countdown_context_t& c, battle::system_t& s) {
             s.world.alert = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{1, 0, 0});
             return battle::tick_alert(c, s.world.alert);
         },
         "The alert is over.", [](const battle::act::order_t* o) { return dynamic_cast<const battle::act::show_alert_t*>(o) != nullptr; }},
        {"anacoustic without an actor", false,
         [](battle::countdown_context_t& c, battle::system_t& s) {
             s.world.anacoustic = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{1, 0, 0});
             return battle::tick_anacoustic(c, s.world.anacoustic);
         },
         "The silence lifts.", [](const battle::act::order_t* o) { return dynamic_cast<const battle::act::show_anacoustic_t*>(o) != nullptr; }},
        {"poison rain", true,
         [](battle::countdown_context_t& c, battle::system_t& s) {
             s.world.poison_rain = std::make_unique<std::int32_t>(1);
             return battle::tick_poison_rain(c, s.world.poison_rain);
         },
         "The poison rain stops.", [](const battle::act::order_t* o) { return dynamic_cast<const battle::act::show_poison_rain_t*>(o) != nullptr; }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        battle::order_list_t orders;
        const std::int32_t actor_id = unit('e').unit_id;
        battle::countdown_context_t context{c.actor_alive ? ref('e') : std::weak_ptr<battle::unit::unit_t>{}, &orders};
        ASSERT_TRUE(c.tick(context, system()));
        ASSERT_EQ(orders.size(), 2u);
        EXPECT_TRUE(c.is_show(orders[0].get()));
        const auto* shown = dynamic_cast<const battle::act::toppable_t*>(orders[0].get());
        EXPECT_EQ(shown->unit, c.actor_alive ? actor_id : 0);
        EXPECT_TRUE(shown->units.empty());
        EXPECT_FALSE(shown->continue_chain);
        EXPECT_TRUE(shown->side_chain);
        EXPECT_EQ(shown->wait_scope, 0);
        const auto* log = order_at<battle::act::log_t>(orders, 1);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(std::string(log->message.view()), c.message);
        EXPECT_EQ(log->unit, c.actor_alive ? actor_id : 0);
    }
    // The on flag of every show order is 0.
    battle::order_list_t orders;
    battle::countdown_context_t context{ref('e'), &orders};
    system().world.alert = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{1, 0, 0});
    battle::tick_alert(context, system().world.alert);
    EXPECT_EQ(order_at<battle::act::show_alert_t>(orders, 0)->on, 0);
}

TEST_F(FieldCountdowns, AnInactiveStateShowsNothing)
{
    battle::order_list_t orders;
    battle::countdown_context_t context{ref('e'), &orders};
    EXPECT_FALSE(battle::tick_alert(context, system().world.alert));
    EXPECT_FALSE(battle::tick_anacoustic(context, system().world.anacoustic));
    EXPECT_FALSE(battle::tick_poison_rain(context, system().world.poison_rain));
    EXPECT_TRUE(orders.empty());
}

TEST_F(FieldCountdowns, AFullTurnCountsTheStatesDownAndClearsTheEnemiesAlertMemory)
{
    battle::install_turn_rules(nullptr); // the port's own countdowns
    system().world.alert = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{1, 0, 0});
    system().world.anacoustic = std::make_unique<battle::world_state_t::timed_state_t>(battle::world_state_t::timed_state_t{2, 0, 0});
    unit('e').ai().known_ids = {1, 2};
    const battle::order_list_t orders = battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(system().world.alert, nullptr);
    ASSERT_NE(system().world.anacoustic, nullptr);
    EXPECT_EQ(system().world.anacoustic->turns, 1);
    EXPECT_TRUE(unit('e').ai().known_ids.empty());
    // The two enemies' cycle starts, then the alert's end.
    ASSERT_EQ(orders.size(), 5u);
    EXPECT_NE(order_at<battle::act::on_enemy_t>(orders, 0), nullptr);
    EXPECT_NE(order_at<battle::act::on_enemy_t>(orders, 1), nullptr);
    EXPECT_NE(order_at<battle::act::show_alert_t>(orders, 2), nullptr);
    EXPECT_NE(order_at<battle::act::log_t>(orders, 3), nullptr);
    battle::install_turn_rules(&rules);
}

} // namespace
