// One engine-core frame over 10,000 live advance nodes, 1% of them expiring and replaced every
// frame, against plain vector walks calling the same nodes with the same churn: one over weak
// handles locked for each call, as the core observes nodes it does not own (the fair pair), and
// one over owning pointers, which shows what observing costs.
#include "core/core.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>
#include <vector>

using namespace orvane;

namespace {

constexpr int live_nodes = 10000;
constexpr int expiring_per_frame = live_nodes / 100;

struct ticking_node : advancer::node_t {
    void advance(const advancer::state_t& state) override { elapsed += state.dt; }
    double elapsed = 0;
};

// The owners of the nodes; every frame the oldest 1% are dropped and as many new ones made.
struct node_owners {
    std::vector<std::shared_ptr<ticking_node>> nodes;
    std::size_t next_to_expire = 0;

    template <class Register>
    void churn(Register&& add)
    {
        for (int i = 0; i < expiring_per_frame; ++i) {
            auto& slot = nodes[next_to_expire];
            slot = std::make_shared<ticking_node>();
            add(slot);
            next_to_expire = (next_to_expire + 1) % nodes.size();
        }
    }
};

void core_frame(benchmark::State& state)
{
    auto core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    auto life = std::make_shared<int>(1);
    core->life_tokens.tokens.push_back(life);
    node_owners owners;
    for (int i = 0; i < live_nodes; ++i)
        owners.nodes.push_back(std::static_pointer_cast<ticking_node>(core->advancers.add(std::make_shared<ticking_node>())));
    core->advance_frame(nullptr, false, 0.016); // the first frame runs with zero elapsed time
    for (auto _ : state) {
        owners.churn([&](const std::shared_ptr<ticking_node>& node) { core->advancers.add(node); });
        core->advance_frame(nullptr, false, 0.016);
        core->draw_frame(nullptr);
    }
    benchmark::DoNotOptimize(owners.nodes.front()->elapsed);
}

template <class Handle>
void plain_vector_walk(benchmark::State& state)
{
    node_owners owners;
    std::vector<Handle> walked;
    for (int i = 0; i < live_nodes; ++i) {
        owners.nodes.push_back(std::make_shared<ticking_node>());
        walked.push_back(owners.nodes.back());
    }
    advancer::state_t frame_state;
    frame_state.dt = 0.016;
    for (auto _ : state) {
        std::size_t first_replaced = owners.next_to_expire;
        owners.churn([&](const std::shared_ptr<ticking_node>&) {});
        for (int i = 0; i < expiring_per_frame; ++i) {
            std::size_t index = (first_replaced + std::size_t(i)) % walked.size();
            walked[index] = owners.nodes[index];
        }
        for (auto& handle : walked) {
            if constexpr (std::is_same_v<Handle, std::weak_ptr<advancer::node_t>>) {
                if (const auto node = handle.lock())
                    node->advance(frame_state);
            } else {
                handle->advance(frame_state);
            }
        }
    }
    benchmark::DoNotOptimize(owners.nodes.front()->elapsed);
}

void weak_handle_walk(benchmark::State& state)
{
    plain_vector_walk<std::weak_ptr<advancer::node_t>>(state);
}

void owning_pointer_walk(benchmark::State& state)
{
    plain_vector_walk<std::shared_ptr<advancer::node_t>>(state);
}

} // namespace

BENCHMARK(core_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(weak_handle_walk)->Unit(benchmark::kMicrosecond);
BENCHMARK(owning_pointer_walk)->Unit(benchmark::kMicrosecond);
