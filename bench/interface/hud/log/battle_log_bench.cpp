// The battle log: 100,000 messages (5,000 distinct texts and keys, in runs of equal values) added
// to the cockpit's store and sorted, beside appending the same texts to a vector of strings and
// one stable sort; the bytes each holds afterwards. Then the dynamic log with five live lines
// drawn for 1,000 frames on the null device, beside the same five font texts drawn bare.
#include "interface/actor_floor.h"
#include "interface/allocation_count.h"
#include "interface/null_device.h"
#include "core/graphic_context.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/log/dynamic_log.h"
#include "ui/widget/font_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

constexpr std::size_t message_count = 100000;
constexpr std::size_t run_length = 20; // 5,000 distinct values
constexpr int frame_count = 1000;

struct log_floor_t {
    log_floor_t()
    {
        mode->life_tokens.tokens.push_back(token);
        mode->advance_frame(nullptr, false, 0.0);
    }
    std::shared_ptr<test_floor::floor_mode_t> mode = pre_shared::make_pre_shared<test_floor::floor_mode_t>();
    std::shared_ptr<int> token = std::make_shared<int>(1);
    Interface::interface_t facade{*mode, *mode, nullptr};
};

struct message_t {
    std::uint64_t key;
    std::string text;
};

// Longer than a string's inline buffer, so the plain copies hold heap blocks as a log's would.
std::vector<message_t> make_messages()
{
    std::vector<message_t> messages;
    messages.reserve(message_count);
    for (std::size_t i = 0; i < message_count; ++i) {
        const std::size_t run = i / run_length;
        messages.push_back({(message_count / run_length - run) * 7 % 5000,
                            "The rat bites the tinker for " + std::to_string(run) + " damage."});
    }
    return messages;
}

void BM_AddLogAndSort(benchmark::State& state)
{
    const std::vector<message_t> messages = make_messages();
    log_floor_t floor;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::int64_t before = heap_bytes_in_use();
        {
            Interface::cockpit_t cockpit(*floor.facade.impl, *floor.mode);
            // Each message arrives in a string of its own, as the log commands build them.
            for (const message_t& message : messages)
                cockpit.add_log(message.key, string_t(message.text), {});
            benchmark::DoNotOptimize(cockpit.sorted_log().data());
            state.PauseTiming();
            // The dynamic log's five lines go first: the store alone is counted.
            suicider::flush(floor.mode->owned_nodes);
            bytes = heap_bytes_in_use() - before;
            state.ResumeTiming();
        }
    }
    state.counters["bytes_held"] = double(bytes);
}
BENCHMARK(BM_AddLogAndSort)->Unit(benchmark::kMillisecond);

void BM_PlainStringsAndSort(benchmark::State& state)
{
    const std::vector<message_t> messages = make_messages();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const std::int64_t before = heap_bytes_in_use();
        std::vector<message_t> history;
        for (const message_t& message : messages)
            history.push_back({message.key, std::string(message.text)});
        std::stable_sort(history.begin(), history.end(),
                         [](const message_t& a, const message_t& b) { return a.key < b.key; });
        benchmark::DoNotOptimize(history.data());
        bytes = heap_bytes_in_use() - before;
    }
    state.counters["bytes_held"] = double(bytes);
}
BENCHMARK(BM_PlainStringsAndSort)->Unit(benchmark::kMillisecond);

const char* const line_texts[] = {"The tinker swings.", "The rat dodges.", "The rat bites the tinker.",
                                  "The tinker takes 4 damage.", "The rat is asleep."};

void BM_DynamicLogFrames(benchmark::State& state)
{
    bench::null_device_t device;
    log_floor_t floor;
    Interface::cockpit_t cockpit(*floor.facade.impl, *floor.mode);
    const auto watch = std::make_shared<int>(0); // the lines stay live
    for (const char* text : line_texts)
        cockpit.add_log(1, string_t(text), watch);
    const std::shared_ptr<Interface::dynamic_log_t> log = cockpit.dynamic_log.lock();
    advancer::state_t step;
    step.running = true;
    step.dt = step.advance_dt = 1.0 / 60;
    for (auto _ : state) {
        for (int frame = 0; frame < frame_count; ++frame) {
            log->advance(step);
            graphic::context_t context;
            log->draw(context);
        }
        state.PauseTiming();
        device.forget_draws();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DynamicLogFrames)->Unit(benchmark::kMillisecond);

void BM_BareTextFrames(benchmark::State& state)
{
    bench::null_device_t device;
    std::vector<std::shared_ptr<widget::font_text_t>> texts;
    float y = 720 - 96;
    for (const char* text : line_texts) {
        texts.push_back(std::make_shared<widget::font_text_t>(20, 0.0f, y));
        texts.back()->set_align({-1, 2});
        texts.back()->set_text(text);
        y += 24;
    }
    for (auto _ : state) {
        for (int frame = 0; frame < frame_count; ++frame)
            for (const auto& text : texts) {
                graphic::context_t context;
                text->draw(context);
            }
        state.PauseTiming();
        device.forget_draws();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareTextFrames)->Unit(benchmark::kMillisecond);

} // namespace
