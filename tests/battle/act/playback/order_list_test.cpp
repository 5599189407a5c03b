#include "battle/act/playback/log.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/act/playback_fixture.h"

#include <functional>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::acted_t;
using orvane::test::moved_t;
using orvane::test::shown_t;
using orvane::test::order_list_t;
using Strings = std::vector<std::string>;

namespace {

std::shared_ptr<shown_t> shown(double seconds, std::int32_t unit, std::vector<std::int32_t> units = {})
{
    auto order = std::make_shared<shown_t>(seconds);
    order->unit = unit;
    order->units = std::move(units);
    order->continue_chain = true;
    order->side_chain = false;
    return order;
}

std::shared_ptr<acted_t> acted(std::int32_t unit, std::int32_t target, const std::function<void(acted_t&)>& set = {})
{
    auto order = std::make_shared<acted_t>(unit, std::vector<std::int32_t>{}, target);
    if (set)
        set(*order);
    return order;
}

using OrderLists = orvane::test::Playback;

TEST_F(OrderLists, EachListPlaysIntoTheChainsItsOrdersAsk)
{
    struct case_t {
        const char* name;
        order_list_t orders;
        Strings calls;
    };
    const case_t cases[] = {
        {"a default toppable without subjects starts at once in the second container",
         {nullptr, std::make_shared<shown_t>(), nullptr},
         {"#1 wait 1", "#1 into second"}},
        {"continuing chains: the result is stored for every subject; two subjects then go on side by side",
         {shown(1, 5, {6}), shown(2, 6), shown(3, 5)},
         {"#1 join_actors main [5 6]", "#2 wait 1", "#2 after #1", "#3 wait 2", "#3 after #2", "#4 wait 3",
          "#4 after #2"}},
        {"units moving in turn wait for their own commands; a second move of one unit waits in the main container",
         {std::make_shared<moved_t>(5), std::make_shared<moved_t>(6), std::make_shared<moved_t>(5)},
         {"#1 join_actors second [5]", "#2 wait_watch", "#2 into main", "#3 wait 0.5", "#3 after #2",
          "#4 join_actors second [6]", "#5 wait_watch", "#5 into main", "#6 wait 0.5", "#6 after #5",
          "#7 join_actors main [5]", "#8 wait 0.5", "#8 after #7"}},
        {"an action after a move names the mover and its subjects and pauses a quarter second",
         {std::make_shared<moved_t>(5), std::make_shared<acted_t>(6, std::vector<std::int32_t>{8})},
         {"#1 join_actors second [5]", "#2 wait_watch", "#2 into main", "#3 wait 0.5", "#3 after #2",
          "#4 join_actors second [6 5 8]", "#5 wait_watch", "#5 into main", "#6 wait 0.25", "#6 after #5", "#7 wait 1",
          "#7 after #6"}},
        {"an action with the previous action's target key goes on from its chain, without the stopper left since",
         {acted(5, 42, [](acted_t& order) { order.leaves_stopper = true; }), acted(6, 42)},
         {"#1 join_actors second [5]", "#2 wait_watch", "#2 into main", "#3 wait 1", "#3 after #2", "#4 make_stopper",
          "#5 wait 1", "#5 after #2"}},
        {"a warp action without a warp stopper takes the ordinary stopper",
         {acted(5, 0, [](acted_t& order) { order.leaves_stopper = true; }),
          acted(6, 0, [](acted_t& order) { order.warp = true; })},
         {"#1 join_actors second [5]", "#2 wait_watch", "#2 into main", "#3 wait 1", "#3 after #2", "#4 make_stopper",
          "#5 join_actors second [6]", "#4 after #5", "#6 make_stopper_for #5", "#6 after #4", "#7 wait 1",
          "#7 after #6"}},
        {"the end of the player side's turn pushes nothing", {std::make_shared<turnend_t>(true, false)}, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        presentation.commands.clear();
        play_orders(&presentation, c.orders);
        EXPECT_EQ(calls, c.calls);
    }
}

// A turn of two units: a log line, moves, an action with a camera return and a warp batch, chains
// continued by both units, a null entry and the end of the enemy side's turn.
order_list_t fixed_turn()
{
    order_list_t orders;
    orders.push_back(make_log("The moss crawler creeps closer.", 6));
    orders.push_back(std::make_shared<moved_t>(5));
    orders.push_back(std::make_shared<moved_t>(6, 0.25));
    orders.push_back(acted(6, 7, [](acted_t& order) {
        order.subjects = {5};
        order.leaves_stopper = true;
        order.opens_warp_batch = true;
        order.returns_camera = true;
    }));
    orders.push_back(shown(0.5, 5, {6}));
    orders.push_back(nullptr);
    orders.push_back(make_log_now("It misses.", 5));
    orders.push_back(std::make_shared<moved_t>(5));
    orders.push_back(std::make_shared<turnend_t>(false, true));
    return orders;
}

std::string played_turn_text()
{
    log_sequence = 1;
    const order_list_t orders = fixed_turn();
    std::vector<std::string> calls;
    test::recording_presentation_t presentation(calls);
    std::string text = "orders\n" + test::dump_orders(orders);
    play_orders(&presentation, orders);
    text += "chains\n";
    for (const std::string& line : calls)
        text += line + "\n";
    text += "orders after\n" + test::dump_orders(orders);
    return text;
}

TEST(FixedTurn, TheOrderDumpAndTheRecordedChainsOfOneListAreTheSameOnEveryRun)
{
    test::register_dump<shown_t>("shown_t", [](const shown_t& order, test::dump_fields_t& fields) {
        fields.field("seconds", order.seconds);
    });
    test::register_dump<moved_t>("moved_t", [](const moved_t& order, test::dump_fields_t& fields) {
        fields.id("unit", order.unit).field("seconds", order.seconds);
    });
    test::register_dump<acted_t>("acted_t", [](const acted_t& order, test::dump_fields_t& fields) {
        fields.id("unit", order.unit).ids("subjects", order.subjects).field("target", order.target);
    });
    const std::string first = played_turn_text();
    EXPECT_EQ(played_turn_text(), first);
    test::expect_golden(std::string(ORVANE_ACT_GOLDENS) + "/playback_fixed_turn.txt", first);
    log_sequence = 1;
    move_pace = 0;
}

} // namespace
