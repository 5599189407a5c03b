// Id 656 at scale 1 (24 sets of falling ice crystals with their shatters, glows, swirls and
// crosses, then the glaciation a second later) run for 3 s at 60 frames a second on the null
// device, against the engine alone updating and drawing as many plain crystal models and still
// particles as the field keeps on average, one frame at a time. The first times the field's
// frames on average; read the ratio of the two times a frame.
#include "effect/catalogue/game_catalogue.h"
#include "effect/effect_frame.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"
#include "interface/null_device.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double frame_step = 1.0 / 60.0;
constexpr int field_frames = 180; // 3 s
constexpr std::int32_t plain_group = 5;
// Every texture the field's crystals and particles name.
constexpr std::initializer_list<const char*> field_textures = {"ball_02", "circle_01", "cross_00", "cross_01",
                                                                "ice_00", "wind_00"};

int live_effects()
{
    int count = 0;
    for (std::int32_t group = 0; group < effect_group_count; ++group)
        count += effect_group_live(group);
    return count;
}

// One frame as the dungeon's 3D pass has it: the effects' update, then every group drawn.
double timed_frame()
{
    return orvane::bench::timed_effect_frame(frame_step, effect_group_count);
}

struct field_run_t {
    double seconds_a_frame = 0;
    int effects = 0;   // on average a frame
    int particles = 0; // on average a frame
};

// The null device keeps a record of every draw: each frame's are let go after it, untimed.
field_run_t run_the_field(orvane::bench::null_device_t& device)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    PlayEffectAt(656, D3DXVECTOR3(0, 0, 0));
    UpdateEffects(0);
    double seconds = 0, effects = 0, particles = 0;
    for (int frame = 0; frame < field_frames; ++frame) {
        seconds += timed_frame();
        effects += live_effects();
        particles += orvane::bench::live_particles();
        device.forget_draws();
    }
    ClearEffects();
    return {seconds / field_frames, int(std::lround(effects / field_frames)), int(std::lround(particles / field_frames))};
}

void ice_field_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
    const orvane::bench::cached_effect_textures_t textures(field_textures);
    if (!textures.ready())
        return state.SkipWithError("no textures");
    orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 20, -50));
    field_run_t run;
    for (auto _ : state) {
        run = run_the_field(device);
        state.SetIterationTime(run.seconds_a_frame);
    }
    state.counters["effects"] = run.effects;
    state.counters["particles"] = run.particles;
}

void engine_alone_frame(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
    const orvane::bench::cached_effect_textures_t textures(field_textures);
    if (!textures.ready())
        return state.SkipWithError("no textures");
    orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 20, -50));
    const field_run_t field = run_the_field(device);
    device.forget_draws();
    for (auto _ : state) {
        for (int i = 0; i < field.effects; ++i) {
            const D3DXVECTOR3 at(float(i % 20 - 10), 0, float(i / 20));
            auto* model = new CEffectModel({at, {0.5f, 2, 0.5f}, 0, 0xFFC0E0FF, 0xFFC0E0FF, {0, 0, 1, 1}}, plain_group, 10.0);
            if (!model->model.CreateSphere(4, 4, 0, std::numbers::pi_v<float>))
                delete model;
        }
        for (int i = 0; i < field.particles; ++i) {
            const D3DXVECTOR3 at(float(i % 60 - 30), float(i / 60 % 20), float(i / 1200));
            register_effect_primitive(
                new CBillboard(SBillboardDesc(at, 1, 1, 0, 0xC8C8E0FF, {0, 0, 1, 1}), 10.0, plain_group));
        }
        UpdateEffects(0);
        device.forget_draws();
        state.SetIterationTime(timed_frame());
        ClearEffects();
        device.forget_draws();
    }
    state.counters["effects"] = field.effects;
    state.counters["particles"] = field.particles;
}

// One iteration plays the whole 3 s, timing its frames: a few iterations are enough.
BENCHMARK(ice_field_frame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(engine_alone_frame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
