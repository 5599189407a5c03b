// A floor of 24 trap circles (id 697, scale 1), each kept by a holder as the presentation keeps a
// trap's mark, run at their steady state for 3 s at 60 frames a second on the null device, against
// the engine alone updating and drawing as many still particles as the circles keep on average,
// one frame at a time. The first times the circles' frames on average; read the ratio of the two
// times a frame.
#include "effect/catalogue/game_catalogue.h"
#include "effect/effect_frame.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"
#include "interface/null_device.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr double frame_step = 1.0 / 60.0;
constexpr int floor_frames = 180; // 3 s
constexpr int floor_marks = 24;
constexpr std::int32_t plain_group = 5;
// Every texture the circles' particles name.
constexpr std::initializer_list<const char*> circle_textures = {"ball_02", "ball_03", "circle_02", "circle_04",
                                                                 "s_ring0"};

double timed_frame()
{
    return orvane::bench::timed_effect_frame(frame_step, effect_group_count);
}

struct floor_run_t {
    double seconds_a_frame = 0;
    int particles = 0; // on average a frame
};

// The circles on a 6 x 4 grid of cells, registered and held as their holder does, and let go
// after the run. The null device's record of each frame's draws is let go after it, untimed.
floor_run_t run_the_floor(orvane::bench::null_device_t& device)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    std::vector<CEffect*> marks;
    for (int i = 0; i < floor_marks; ++i) {
        CEffect* mark = PlayEffectAt(697, D3DXVECTOR3(float(i % 6 - 3) * 5, 0, float(i / 6) * 5));
        mark->Register(1);
        mark->flags |= effect_owner_held;
        marks.push_back(mark);
    }
    UpdateEffects(0);
    double seconds = 0, particles = 0;
    for (int frame = 0; frame < floor_frames; ++frame) {
        seconds += timed_frame();
        particles += orvane::bench::live_particles();
        device.forget_draws();
    }
    for (CEffect* mark : marks) {
        mark->Unregister();
        delete mark;
    }
    ClearEffects();
    return {seconds / floor_frames, int(std::lround(particles / floor_frames))};
}

void trap_circle_floor_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
    const orvane::bench::cached_effect_textures_t textures(circle_textures);
    if (!textures.ready())
        return state.SkipWithError("no textures");
    orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 20, -50));
    floor_run_t run;
    for (auto _ : state) {
        run = run_the_floor(device);
        state.SetIterationTime(run.seconds_a_frame);
    }
    state.counters["particles"] = run.particles;
}

void engine_alone_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
    const orvane::bench::cached_effect_textures_t textures(circle_textures);
    if (!textures.ready())
        return state.SkipWithError("no textures");
    orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 20, -50));
    const floor_run_t floor = run_the_floor(device);
    device.forget_draws();
    for (auto _ : state) {
        for (int i = 0; i < floor.particles; ++i) {
            const D3DXVECTOR3 at(float(i % 60 - 30), float(i / 60 % 20), float(i / 1200));
            register_effect_primitive(
                new CBillboard(SBillboardDesc(at, 1, 1, 0, 0x64FFFFFF, {0, 0, 1, 1}), 10.0, plain_group));
        }
        UpdateEffects(0);
        device.forget_draws();
        state.SetIterationTime(timed_frame());
        ClearEffects();
        device.forget_draws();
    }
    state.counters["particles"] = floor.particles;
}

// One iteration plays the whole 3 s, timing its frames: a few iterations are enough.
BENCHMARK(trap_circle_floor_frame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(engine_alone_frame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
