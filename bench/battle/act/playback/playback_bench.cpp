// One turn of 60 units (2,000 orders: moves, actions on two subjects, chains continued by their
// unit, side chains waiting for their unit and lines without subjects) played into the recording
// presentation, against pushing the same orders' own commands straight into its containers: the
// cost of choosing and joining the chains over the commands themselves. The recorded lines go to
// a sink emptied every turn.
#include "battle/kit/recording_presentation.h"
#include "battle/kit/sample_orders.h"

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

constexpr std::int32_t unit_count = 60;
constexpr std::size_t order_count = 2000;

// An order's own command: which container takes it, and its length.
struct plain_push_t {
    bool main;
    double seconds;
};

struct turn_t {
    std::vector<std::shared_ptr<battle::act::order_t>> orders;
    std::vector<plain_push_t> plain;
};

turn_t make_turn()
{
    turn_t turn;
    for (std::size_t i = 0; i < order_count; ++i) {
        const std::int32_t unit = std::int32_t(i % unit_count) + 1;
        const std::int32_t other = unit % unit_count + 1;
        switch (i % 5) {
        case 0:
            turn.orders.push_back(std::make_shared<test::moved_t>(unit));
            turn.plain.push_back({true, 0.5});
            break;
        case 1: {
            auto order = std::make_shared<test::shown_t>(0.25);
            order->unit = unit;
            order->continue_chain = true;
            turn.orders.push_back(order);
            turn.plain.push_back({false, 0.25});
            break;
        }
        case 2: {
            auto order = std::make_shared<test::shown_t>(0.5);
            order->unit = unit;
            order->wait_scope = i % 2 ? 2 : 0;
            turn.orders.push_back(order);
            turn.plain.push_back({false, 0.5});
            break;
        }
        case 3:
            turn.orders.push_back(std::make_shared<test::acted_t>(unit, std::vector<std::int32_t>{other, other % unit_count + 1}));
            turn.plain.push_back({true, 1.0});
            break;
        default:
            turn.orders.push_back(std::make_shared<test::shown_t>(0.1));
            turn.plain.push_back({false, 0.1});
        }
    }
    return turn;
}

const turn_t& turn()
{
    static const turn_t made = make_turn();
    return made;
}

void play_turn(benchmark::State& state)
{
    std::vector<std::string> sink;
    for (auto _ : state) {
        sink.clear();
        test::recording_presentation_t presentation(sink);
        battle::act::play_orders(&presentation, turn().orders);
        benchmark::DoNotOptimize(sink.data());
    }
    state.counters["orders"] = double(order_count);
}
BENCHMARK(play_turn);

void push_commands_straight(benchmark::State& state)
{
    std::vector<std::string> sink;
    for (auto _ : state) {
        sink.clear();
        test::recording_presentation_t presentation(sink);
        const battle::command_chain_ptr main = presentation.main_container();
        const battle::command_chain_ptr second = presentation.second_container();
        for (const plain_push_t& push : turn().plain)
            (push.main ? main : second)->push(presentation.wait(push.seconds));
        benchmark::DoNotOptimize(sink.data());
    }
    state.counters["orders"] = double(order_count);
}
BENCHMARK(push_commands_straight);

} // namespace
