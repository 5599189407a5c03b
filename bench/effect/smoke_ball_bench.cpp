// Id 4, the smoke ball (600 puffs blown towards the camera over a growing disc, then the puffing
// ball), run to its end at 60 frames a second on the GL device, against two plain forms made and
// drawn directly with one texture in the same run: as many still billboards a frame as the smoke
// ball had live in that frame, laid out in a grid (the first goal: the smoke ball within 2x of
// them), and the very quads the smoke ball drew in each frame, made still and drawn again (the
// same pixels: what the smoke ball's own machinery costs on top). One iteration plays the whole
// smoke ball (or a plain twin), timing its frames; each form also reports the millions of pixels
// its quads cover a frame, as the software renderer's time follows them.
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

#include <algorithm>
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

// A quad the smoke ball drew in a frame, as the same-quads form makes it again.
struct drawn_quad_t {
    SBillboardDesc desc;
    std::int32_t group;
    bool depthTest;
};
using frame_quads_t = std::vector<drawn_quad_t>;

struct smoke_run_t {
    double seconds_a_frame = 0;
    // The live particles after each frame, which the grid form makes again.
    std::vector<int> particles;
    // The quads each frame drew.
    std::vector<frame_quads_t> quads;
};

frame_quads_t drawn_quads()
{
    frame_quads_t quads;
    for (const CVertexMgr* batch : VertexMgrTable)
        if (batch)
            for (const CBillboard* particle : batch->particles)
                if (particle && particle->age >= 0)
                    quads.push_back({particle->current, particle->group, particle->depthTest});
    return quads;
}

// The screen pixels the quad's square covers, at most the whole screen; 0 behind the eye.
double covered_pixels(const SBillboardDesc& desc)
{
    const EffectView& view = GetEffectView();
    D3DXVECTOR4 clip;
    D3DXVec3Transform(&clip, &desc.position, &view.viewProj);
    if (clip.w <= 0)
        return 0;
    const float scale = 2 * view.pixelScale / clip.w;
    return double(std::min(scale * desc.size.x, 1280.0f)) * double(std::min(scale * desc.size.y, 720.0f));
}

double covered_pixels(const frame_quads_t& quads)
{
    double pixels = 0;
    for (const drawn_quad_t& quad : quads)
        pixels += covered_pixels(quad.desc);
    return pixels;
}

double millions_of_pixels_a_frame(const std::vector<frame_quads_t>& frames)
{
    double pixels = 0;
    for (const frame_quads_t& quads : frames)
        pixels += covered_pixels(quads);
    return frames.empty() ? 0 : pixels / double(frames.size()) / 1e6;
}

smoke_run_t run_the_smoke_ball(IDirect3DDevice9* device)
{
    orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    PlayEffectAt(4, D3DXVECTOR3(0, 0, 10));
    smoke_run_t run;
    double seconds = 0;
    for (int frame = 0; frame < most_frames; ++frame) {
        seconds += gl_frame(device);
        run.particles.push_back(orvane::bench::live_particles());
        run.quads.push_back(drawn_quads());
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
    state.counters["Mpx"] = millions_of_pixels_a_frame(run.quads);
}

// The grid's billboard i of a frame.
SBillboardDesc grid_billboard(int i)
{
    const D3DXVECTOR3 at(float(i % 40 - 20), float(i / 40 % 15), float(10 + i / 600));
    return SBillboardDesc(at, 3, 3, 0, 0x80F0F0F0, {0, 0, 1, 1});
}

// For each frame of the smoke ball, as many grid billboards as it had live particles.
std::vector<frame_quads_t> grid_frames(const std::vector<int>& particles)
{
    std::vector<frame_quads_t> grids;
    for (const int count : particles) {
        frame_quads_t& grid = grids.emplace_back();
        for (int i = 0; i < count; ++i)
            grid.push_back({grid_billboard(i), plain_group, true});
    }
    return grids;
}

// Each frame's quads as still "smoke_00" billboards of their groups and depth tests, made, drawn
// and ended, frame after frame.
void still_quads_frames(benchmark::State& state, const std::vector<frame_quads_t>& frames)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        double seconds = 0;
        for (const frame_quads_t& quads : frames) {
            const auto start = std::chrono::steady_clock::now();
            for (const drawn_quad_t& quad : quads)
                if (CBillboard* still = RegisterPrimitiveTextured("smoke_00", new CBillboard(quad.desc, 10.0, quad.group)))
                    still->depthTest = quad.depthTest;
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += gl_frame(device);
            ClearEffects();
        }
        state.SetIterationTime(seconds / double(frames.size()));
    }
    state.counters["frames"] = double(frames.size());
    state.counters["Mpx"] = millions_of_pixels_a_frame(frames);
}

// Each frame as many still billboards in a grid as the smoke ball had live.
void plain_particles_frame(benchmark::State& state)
{
    smoke_stage stage;
    if (!stage.ready())
        return state.SkipWithError("no GL device or no texture");
    still_quads_frames(state, grid_frames(run_the_smoke_ball(D3D_GetDevice()).particles));
}

// Each frame the very quads the smoke ball drew in that frame.
void same_quads_plainly_frame(benchmark::State& state)
{
    smoke_stage stage;
    if (!stage.ready())
        return state.SkipWithError("no GL device or no texture");
    still_quads_frames(state, run_the_smoke_ball(D3D_GetDevice()).quads);
}

// One iteration plays the whole smoke ball: a few iterations are enough.
BENCHMARK(smoke_ball_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_particles_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(same_quads_plainly_frame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
