// The rain of fire (id 653's effect) run at 60 frames a second on the null device for its whole
// 3.2 s: its busiest frame, the one that leaves the most particles (the rain's update with the
// balls, impacts and sprites it starts, then every particle updated and drawn), against the engine alone updating and drawing as many plain
// particles in one frame. The rain's textures are in the texture cache, as the game's constructors
// preload them. One iteration of the first is the whole rain and times its busiest frame; the
// second times one frame of the plain particles. Read the ratio of the two.
#include "device/d3d/d3d_texture.h"
#include "effect/catalogue/elements/special_fire.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/path_table.h"
#include "foundation/random.h"
#include "interface/null_device.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numbers>
#include <vector>

namespace {

constexpr double rain_frame = 1.0 / 60.0;
constexpr int rain_frames = 193; // 3.2 s and the frame that ends it
constexpr std::int32_t plain_group = 5;

using rain_clock = std::chrono::steady_clock;

// Every texture the rain's particles name, cached under the path the catalogue resolves it to.
class rain_textures {
public:
    rain_textures()
    {
        for (const char* name : {"explo_16", "explo_00", "smoke", "ball_02", "ball_05", "circle_02", "circle_10",
                                 "stone_01"}) {
            const char* path = orvane::resolve_resource_path(orvane::data_path_table, effect_path::texture, name);
            D3DTexture* texture = nullptr;
            if (!path || FAILED(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
                return;
            texture->path = path;
            textures_.push_back(texture);
        }
    }
    ~rain_textures()
    {
        ClearEffects();
        for (D3DTexture* texture : textures_)
            texture->Release();
    }
    bool ready() const { return textures_.size() == 8; }

private:
    std::vector<D3DTexture*> textures_;
};

void look_at_the_rain()
{
    const D3DVIEWPORT9 full{0, 0, 1280, 720, 0, 1};
    D3D_SetViewport(&full);
    D3D_SetPerspective(std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1.0f, 1000.0f);
    D3D_SetCamera(D3DXVECTOR3(0, 10, -30), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
    RefreshEffectView();
}

int live_particles()
{
    int count = 0;
    for (const CVertexMgr* batch : VertexMgrTable)
        if (batch)
            count += int(std::count_if(batch->particles.begin(), batch->particles.end(),
                                       [](const CBillboard* p) { return p != nullptr; }));
    return count;
}

// One frame as the dungeon's 3D pass has it: the effects' update, then every group drawn.
double timed_frame()
{
    const auto start = rain_clock::now();
    UpdateEffects(rain_frame);
    for (std::int32_t group = 0; group < particle_group_count; ++group)
        DrawEffectLayer(group, -1);
    return std::chrono::duration<double>(rain_clock::now() - start).count();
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
        const int particles = live_particles();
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
