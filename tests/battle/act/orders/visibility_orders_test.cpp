#include "battle/act/suborders/discard_orders.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/orders/scope_orders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/act/playback_fixture.h"

#include <functional>
#include <limits>
#include <memory>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class VisibilityOrders : public orvane::test::Playback {
protected:
    // Plays the order afresh on unit 5's chain, which starts in the second container; answers
    // the node the unit's chain goes on from.
    std::string play_on_unit_chain(toppable_t& order)
    {
        calls.clear();
        presentation.commands.clear();
        order.unit = 5;
        order.continue_chain = true;
        play_context_t context(&presentation);
        context.chains[5] = presentation.container();
        order.play(context);
        return test::command_name(context.chains.at(5));
    }
};

TEST_F(VisibilityOrders, ADiscardWithNothingToLetGoPushesNothingAndStaysPending)
{
    discard_t discard;
    waited_discard_t waited;
    waited.delay = 1.0;
    play_context_t context(&presentation);
    discard.play(context);
    waited.play(context);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(discard.pending);
    EXPECT_TRUE(waited.pending);
}

TEST_F(VisibilityOrders, HeldObjectsLiveUntilBothTheOrderAndItsCommandAreGone)
{
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = held;
    auto discard = std::make_unique<discard_t>();
    discard->held.push_back(std::move(held));
    {
        play_context_t context(&presentation);
        discard->play(context);
    }
    EXPECT_EQ(calls, (Strings{"#1 release_all 1", "#1 into second"}));
    discard.reset();
    EXPECT_FALSE(watched.expired());
    presentation.commands.clear();
    EXPECT_TRUE(watched.expired());
}

TEST_F(VisibilityOrders, AWaitedDiscardWaitsOnlyForAPositiveDelay)
{
    struct case_t {
        const char* name;
        double delay;
        Strings calls;
        const char* tail;
    };
    const case_t cases[] = {
        {"positive", 0.5, {"#1 wait 0.5", "#1 into second", "#2 release_all 1", "#2 after #1"}, "#2"},
        {"zero", 0.0, {"#1 release_all 1", "#1 into second"}, "#1"},
        {"negative", -1.0, {"#1 release_all 1", "#1 into second"}, "#1"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), {"#1 release_all 1", "#1 into second"}, "#1"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        waited_discard_t order;
        order.held.push_back(std::make_shared<int>(1));
        order.delay = c.delay;
        EXPECT_EQ(play_on_unit_chain(order), c.tail);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(VisibilityOrders, HidesFadesOutOnlyTheEntriesWhoseReferenceLives)
{
    auto first = std::make_shared<int>(1);
    auto third = std::make_shared<int>(3);
    hides_t order;
    order.mode = 2;
    order.entries = {{11, first}, {12, std::make_shared<int>(2)}, {13, third}};
    play_context_t context(&presentation);
    order.play(context);
    EXPECT_EQ(calls, (Strings{"#1 hide_actors [11] 1 0 -1", "#1 into second", "#2 hide_actors [13] 1 0 -1",
                              "#2 into second"}));

    calls.clear();
    first.reset();
    third.reset();
    hides_t expired;
    expired.entries = order.entries;
    expired.unit = 5;
    expired.continue_chain = true;
    const battle::command_chain_ptr remembered = presentation.wait(1.0);
    context.chains[5] = remembered;
    calls.clear();
    expired.play(context);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(context.chains.at(5), remembered);
    EXPECT_FALSE(expired.pending);
}

// Orders that only show something leave the unit's chain as it was: the next order of the unit
// starts beside their commands.
TEST_F(VisibilityOrders, ShowingOrdersContinuingAChainLeaveItUnchanged)
{
    auto token = std::make_shared<int>(0);
    auto make_scope = [&] {
        auto order = std::make_unique<scope_t>();
        order->serial = 9;
        order->token = token;
        order->flag = 1;
        return std::unique_ptr<toppable_t>(std::move(order));
    };
    auto make_fade = [&]<typename Order>(std::uint8_t option_a, std::uint8_t option_b, std::int32_t fade) {
        return [&token, option_a, option_b, fade] {
            auto order = std::make_unique<Order>();
            order->serial = 9;
            order->token = token;
            order->shown = option_a;
            order->second = option_b;
            order->mode = fade;
            return std::unique_ptr<toppable_t>(std::move(order));
        };
    };
    auto make_hides = [&] {
        auto order = std::make_unique<hides_t>();
        order->entries = {{9, token}};
        order->mode = 1;
        return std::unique_ptr<toppable_t>(std::move(order));
    };
    struct case_t {
        const char* name;
        std::function<std::unique_ptr<toppable_t>()> make;
        const char* line;
    };
    const case_t cases[] = {
        {"scope", make_scope, "#2 scope 9 1"},
        {"hide", make_fade.operator()<hide_t>(1, 0, 3), "#2 hide [9] 1 0 3"},
        {"show", make_fade.operator()<show_t>(0, 1, -1), "#2 show [9] 0 1 -1"},
        {"hides", make_hides, "#2 hide_actors [9] 1 0 -1"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        presentation.commands.clear();
        std::unique_ptr<toppable_t> order = c.make();
        order->unit = 5;
        order->continue_chain = true;
        test::shown_t next;
        next.unit = 5;
        next.continue_chain = true;
        play_context_t context(&presentation);
        context.chains[5] = presentation.wait(1.0);
        order->play(context);
        next.play(context);
        EXPECT_EQ(calls, (Strings{"#1 wait 1", c.line, "#2 after #1", "#3 wait 1", "#3 after #1"}));
    }
}

TEST_F(VisibilityOrders, MarkerOrdersAreFollowedByTheUnitsNextOrder)
{
    marker_t marker;
    marker.marked = {8, 3};
    marker_blind_t blind;
    blind.blind = 1;
    for (toppable_t* order : {static_cast<toppable_t*>(&marker), static_cast<toppable_t*>(&blind)}) {
        order->unit = 5;
        order->continue_chain = true;
    }
    play_context_t context(&presentation);
    context.chains[5] = presentation.container();
    marker.play(context);
    blind.play(context);
    EXPECT_EQ(calls, (Strings{"#1 marker [3 8]", "#1 into second", "#2 marker_blind 1", "#2 after #1"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#2");
}

TEST_F(VisibilityOrders, AMarkerRefreshStoresTheMaskOnlyWhenAsked)
{
    struct case_t {
        const char* name;
        std::uint8_t set_mask;
        Strings calls;
        const char* tail;
    };
    const case_t cases[] = {
        {"with the mask", 1,
         {"#1 set_marker_mask 12", "#1 into second", "#2 update_radar 0 1", "#2 after #1"}, "#2"},
        {"radar only", 0, {"#1 update_radar 0 1", "#1 into second"}, "#1"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        upd_marker_t order;
        order.set_mask = c.set_mask;
        order.visibility = 12;
        order.detection = 1;
        EXPECT_EQ(play_on_unit_chain(order), c.tail);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(VisibilityOrders, AnEnemysTurnTakesOverTheStopperOfAnOpenWarpBatchOnce)
{
    on_enemy_t first, second;
    for (on_enemy_t* order : {&first, &second}) {
        order->unit = 5;
        order->continue_chain = true;
    }
    play_context_t context(&presentation);
    context.chains[5] = presentation.wait(1.0);
    context.stopper = presentation.make_stopper();
    context.warp_batch_open = true;
    calls.clear();
    first.play(context);
    EXPECT_EQ(calls, (Strings{"#2 into main", "#2 after #1", "#3 make_stopper_for #2"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#2");
    EXPECT_EQ(test::command_name(context.stopper), "#3");

    // Once the stopper was taken, or outside a batch, nothing changes.
    calls.clear();
    context.stopper = nullptr;
    second.play(context);
    context.stopper = presentation.make_stopper();
    context.warp_batch_open = false;
    second.play(context);
    EXPECT_EQ(calls, (Strings{"#4 make_stopper"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#2");
    EXPECT_EQ(test::command_name(context.stopper), "#4");
    context.stopper = nullptr;
}

} // namespace
