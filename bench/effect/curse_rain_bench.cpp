// Id 422 at scale 1 (the curse rain: 700 drops in 2 s, each a streak, six ripples, four droplets
// and four ring bands, about 10,000 particles and models over its life) run to its last splash at
// 60 frames a second on the GL backend, against the engine alone making and drawing as many plain
// one-texture billboards a frame as the rain makes pieces, in the same program. Each times the
// run's frames on average; the rain also reports its worst frame against the 16.7 ms period.
#include "common/gl_app_device.h"
#include "effect/catalogue/game_catalogue.h"
#include "effect/effect_frame.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr double frame_step = 1.0 / 60.0;
// 2 s of rain and the last splashes' 0.75 + 0.6 s.
constexpr int rain_frames = 201;
constexpr std::int32_t plain_group = 2;
constexpr std::initializer_list<const char*> rain_textures = {"hit2", "wind_00", "ball_03", "effect06"};

double timed_frame()
{
    return orvane::bench::timed_effect_frame(frame_step, effect_group_count);
}

// About fifteen pieces a drop at 350 drops a second, for the rain's 2 s.
constexpr int made_a_frame = 15 * 350 / 60;
constexpr int raining_frames = 120;

struct rain_run_t {
    double seconds_a_frame = 0;
    double worst = 0;
};

rain_run_t run_the_rain()
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    PlayEffectAt(422, D3DXVECTOR3(0, 0, 0));
    UpdateEffects(0);
    rain_run_t run;
    double seconds = 0;
    for (int frame = 0; frame < rain_frames; ++frame) {
        const double took = timed_frame();
        seconds += took;
        run.worst = std::max(run.worst, took);
    }
    ClearEffects();
    run.seconds_a_frame = seconds / rain_frames;
    return run;
}

void curse_rain_frame(benchmark::State& state)
{
    if (!orvane::bench::open_gl_app_device(true))
        return state.SkipWithError("no GL device");
    orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
    {
        const orvane::bench::cached_effect_textures_t textures(rain_textures);
        if (!textures.ready())
            return state.SkipWithError("no textures");
        orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 30, -60));
        rain_run_t run;
        double worst = 0;
        for (auto _ : state) {
            run = run_the_rain();
            worst = std::max(worst, run.worst);
            state.SetIterationTime(run.seconds_a_frame);
        }
        state.counters["worst_ms"] = worst * 1000.0;
        state.counters["period_ms"] = frame_step * 1000.0;
    }
    D3DApp::Release();
}

void plain_billboards_frame(benchmark::State& state)
{
    if (!orvane::bench::open_gl_app_device(true))
        return state.SkipWithError("no GL device");
    {
        const orvane::bench::cached_effect_textures_t textures({"ball_03"});
        if (!textures.ready())
            return state.SkipWithError("no textures");
        orvane::bench::look_at_the_origin_from(D3DXVECTOR3(0, 30, -60));
        double worst = 0;
        for (auto _ : state) {
            double seconds = 0;
            for (int frame = 0; frame < rain_frames; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                for (int i = 0; frame < raining_frames && i < made_a_frame; ++i) {
                    const D3DXVECTOR3 at(float(i % 40 - 20), float(i / 40), float(frame % 40 - 20));
                    RegisterPrimitiveTextured(
                        "ball_03",
                        new CBillboard(SBillboardDesc(at, 1, 1, 0, 0xC8000000, {0, 0, 1, 1}), 1.35, plain_group));
                }
                const double took =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() + timed_frame();
                seconds += took;
                worst = std::max(worst, took);
            }
            ClearEffects();
            state.SetIterationTime(seconds / rain_frames);
        }
        state.counters["worst_ms"] = worst * 1000.0;
    }
    D3DApp::Release();
}

// One iteration plays the whole rain, timing its frames: a few iterations are enough.
BENCHMARK(curse_rain_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_billboards_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
