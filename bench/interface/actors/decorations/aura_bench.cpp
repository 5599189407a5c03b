// Auras and condition icons: 200 actors each with a pulsing aura (kind 7, a pulse every 0.3 s)
// and two condition icons flipping every half second, advanced and prepared for 1,000 frames on
// the null device with a port that only counts the spawns, beside the same frames of the same
// floor without them. Reports the time per frame of both and the cost per aura and frame.
#include "interface/actor_floor.h"
#include "interface/null_device.h"
#include "device/d3d/draw/graphic_context.h"
#include "interface/actors/decorations/aura.h"
#include "interface/actors/decorations/patapata.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace orvane;

namespace {

constexpr int frames_per_run = 1000;

class counting_port_t : public core::effect_port_t {
public:
    void spawn_aura_pulse(const D3DXVECTOR3&, float, float, std::int32_t) override { ++spawns; }
    std::int64_t spawns = 0;
};

struct aura_floor_t {
    explicit aura_floor_t(bool decorated)
    {
        camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
        camera.view_projection._11 = 0.02f;
        camera.view_projection._32 = 0.04f;
        camera.view_projection._43 = 0.5f;
        camera.view_projection._44 = 1.0f;
        if (!decorated)
            return;
        for (auto& [unit, actor] : floor.plain) {
            actor->set_conditions({1400 + unit % 4, 1404}, {{7, 1.0f}});
            actor->conditions->camera = &camera;
        }
    }

    void frame()
    {
        floor.mode->advance_frame(nullptr, false, 1.0 / 60);
        graphic::context_t context = graphic::make_root_context();
        floor.mode->draws.for_each([&](draw::node_t& node) { node.prepare(context); });
    }

    test_floor::actor_floor_t floor;
    render::camera_info_t camera;
};

double run_frames(aura_floor_t& floor)
{
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames_per_run; ++frame)
        floor.frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_PulsingAurasAndConditionIcons(benchmark::State& state)
{
    bench::null_device_t device;
    counting_port_t port;
    core::install_effect_port(&port);
    aura_floor_t bare(false);
    aura_floor_t decorated(true);
    run_frames(bare);
    run_frames(decorated);
    double without = 0, with = 0;
    for (auto _ : state) {
        without += run_frames(bare);
        with += run_frames(decorated);
        device.forget_draws();
    }
    core::install_effect_port(nullptr);
    Interface::reset_aura_registry();
    const double frames = double(state.iterations()) * frames_per_run;
    state.counters["bare_us_per_frame"] = without * 1000.0 / frames;
    state.counters["with_auras_us_per_frame"] = with * 1000.0 / frames;
    state.counters["ns_per_aura_and_frame"] =
        (with - without) * 1.0e6 / frames / double(test_floor::actor_count);
    // The warm-up run of the decorated floor spawned too.
    state.counters["spawns_per_frame"] = double(port.spawns) / (frames + frames_per_run);
}
BENCHMARK(BM_PulsingAurasAndConditionIcons)->Unit(benchmark::kMillisecond);

} // namespace
