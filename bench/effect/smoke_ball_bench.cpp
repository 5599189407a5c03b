// Id 4, the smoke ball (600 puffs blown towards the camera over a growing disc, then the puffing
// ball), run to its end at 60 frames a second on the GL device, against the same number of
// particles a frame made and drawn directly with one texture: each frame the plain form makes as
// many particles as the smoke ball had live in that frame and draws them. One iteration plays the
// whole smoke ball (or its plain twin), timing its frames; read the ratio of the two times a frame
// (the first goal: within 2x).
#include "effect/catalogue/game_catalogue.h"
#include "effect/effect_bench_view.h"
#include "effect/effect_frame.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <vector>

namespace {

constexpr double frame_step = 1.0 / 60.0;
// The cloud's last puffs start 1.5 s in and live up to 1.7 s: all gone within 4 s.
constexpr int most_frames = 240;
constexpr std::int32_t plain_group = 2;

int live_effects()
{
    int count = 0;
    for (std::int32_t group = 0; group < effect_group_count; ++group)
        count += effect_group_live(group);
    return count;
}

// One frame on the GL device: the effects' update, every group drawn, the drawing finished.
double gl_frame(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->BeginScene();
    const double seconds = orvane::bench::timed_effect_frame(frame_step, effect_group_count);
    const auto start = std::chrono::steady_clock::now();
    device->EndScene();
    glFinish();
    return seconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct smoke_run_t {
    double seconds_a_frame = 0;
    // The live particles after each frame, which the plain form makes again.
    std::vector<int> particles;
};

smoke_run_t run_the_smoke_ball(IDirect3DDevice9* device)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    PlayEffectAt(4, D3DXVECTOR3(0, 0, 10));
    smoke_run_t run;
    double seconds = 0;
    for (int frame = 0; frame < most_frames; ++frame) {
        seconds += gl_frame(device);
        run.particles.push_back(orvane::bench::live_particles());
        if (live_effects() == 0 && run.particles.back() == 0)
            break;
    }
    ClearEffects();
    run.seconds_a_frame = seconds / double(run.particles.size());
    return run;
}

class smoke_stage {
public:
    smoke_stage()
    {
        if (!orvane::bench::open_effect_bench_view())
            return;
        orvane::effect::install_catalogue(&orvane::effect::game_catalogue());
        textures_ = new orvane::bench::cached_effect_textures_t({"smoke_00"});
        ready_ = textures_->ready();
    }
    ~smoke_stage()
    {
        delete textures_;
        D3DApp::Release();
    }
    bool ready() const { return ready_; }

private:
    orvane::bench::cached_effect_textures_t* textures_ = nullptr;
    bool ready_ = false;
};

void smoke_ball_frame(benchmark::State& state)
{
    smoke_stage stage;
    if (!stage.ready())
        return state.SkipWithError("no GL device or no texture");
    IDirect3DDevice9* device = D3D_GetDevice();
    smoke_run_t run;
    for (auto _ : state) {
        run = run_the_smoke_ball(device);
        state.SetIterationTime(run.seconds_a_frame);
    }
    state.counters["frames"] = double(run.particles.size());
}

// Each frame as many still "smoke_00" billboards as the smoke ball had live, made, drawn and ended.
void plain_particles_frame(benchmark::State& state)
{
    smoke_stage stage;
    if (!stage.ready())
        return state.SkipWithError("no GL device or no texture");
    IDirect3DDevice9* device = D3D_GetDevice();
    const smoke_run_t smoke = run_the_smoke_ball(device);
    for (auto _ : state) {
        double seconds = 0;
        for (const int count : smoke.particles) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < count; ++i) {
                const D3DXVECTOR3 at(float(i % 40 - 20), float(i / 40 % 15), float(10 + i / 600));
                RegisterPrimitiveTextured("smoke_00", new CBillboard(SBillboardDesc(at, 3, 3, 0, 0x80F0F0F0, {0, 0, 1, 1}),
                                                                     10.0, plain_group));
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += gl_frame(device);
            ClearEffects();
        }
        state.SetIterationTime(seconds / double(smoke.particles.size()));
    }
    state.counters["frames"] = double(smoke.particles.size());
}

// One iteration plays the whole smoke ball: a few iterations are enough.
BENCHMARK(smoke_ball_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_particles_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
