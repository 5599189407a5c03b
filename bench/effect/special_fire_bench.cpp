// The rain of fire (id 653's effect) run at 60 frames a second on the null device for its whole
// 3.2 s: its busiest frame, the one that leaves the most particles (the rain's update with the
// balls, impacts and sprites it starts, then every particle updated and drawn), against the engine alone updating and drawing as many plain
// particles in one frame. The rain's textures are in the texture cache, as the game's constructors
// preload them. One iteration of the first is the whole rain and times its busiest frame; the
// second times one frame of the plain particles. Read the ratio of the two.
#include "effect/catalogue/elements/special_fire.h"
#include "effect/effect_frame.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"
#include "interface/null_device.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double rain_frame = 1.0 / 60.0;
constexpr int rain_frames = 193; // 3.2 s and the frame that ends it
constexpr std::int32_t plain_group = 5;

// Every texture the rain's particles name.
class rain_textures : public orvane::bench::cached_effect_textures_t {
public:
    rain_textures()
        : cached_effect_textures_t({"explo_16", "explo_00", "smoke", "ball_02", "ball_05", "circle_02", "circle_10",
                                    "stone_01"})
    {
    }
};

void look_at_the_rain()
{
    orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 10, -30));
}

// One frame as the dungeon's 3D pass has it: the effects' update, then every particle group drawn.
double timed_frame()
{
    return orvane::bench::timed_effect_frame(rain_frame, particle_group_count);
}

struct busiest_frame_t {
    double seconds = 0;
    int particles = 0;
};

// The null device keeps a record of every draw: each frame's are let go after it, untimed.
busiest_frame_t run_the_rain(orvane::bench::null_device_t& device)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    new efEffect::CSpecialFire(D3DXVECTOR3(0, 0, 20), 0.3f);
    UpdateEffects(0);
    busiest_frame_t busiest;
    for (int frame = 0; frame < rain_frames; ++frame) {
        const double seconds = timed_frame();
        const int particles = orvane::bench::live_particles();
        if (particles > busiest.particles)
            busiest = {seconds, particles};
        device.forget_draws();
    }
    ClearEffects();
    return busiest;
}

// The particles of the rain's busiest frame, as the engine keeps them without the catalogue.
int busiest_particle_count(orvane::bench::null_device_t& device)
{
    static const int count = run_the_rain(device).particles;
    return count;
}

void special_fire_busiest_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    look_at_the_rain();
    rain_textures textures;
    if (!textures.ready())
        return state.SkipWithError("no textures");
    int particles = 0;
    for (auto _ : state) {
        const busiest_frame_t busiest = run_the_rain(device);
        particles = busiest.particles;
        state.SetIterationTime(busiest.seconds);
    }
    state.counters["particles"] = particles;
}

void engine_alone_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    look_at_the_rain();
    rain_textures textures;
    if (!textures.ready())
        return state.SkipWithError("no textures");
    const int particles = busiest_particle_count(device);
    for (auto _ : state) {
        for (int i = 0; i < particles; ++i) {
            const D3DXVECTOR3 at(float(i % 60 - 30), float(i / 60 % 20), float(20 + i / 1200));
            register_effect_primitive(
                new CBillboard(SBillboardDesc(at, 2, 2, 0, 0xC8C85032, {0, 0, 1, 1}), 10.0, plain_group));
        }
        UpdateEffects(0);
        device.forget_draws();
        state.SetIterationTime(timed_frame());
        ClearEffects();
        device.forget_draws();
    }
    state.counters["particles"] = particles;
}

BENCHMARK(special_fire_busiest_frame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(engine_alone_frame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
