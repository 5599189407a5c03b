// The ambient scene with 5,000 live fast streaks, updated and drawn by its manager every frame
// (scene camera set and put back twice, the tween slots, the particles' vertex building and the
// manager's batches), against the same streaks as a plain array of structs: moved along the same
// straight line, projected and written as the same quads and drawn with the same indexed
// user-memory draws of 256 quads. One iteration is one frame.
#include "effect/effect_bench_view.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"
#include "effect/scene/scene_camera.h"
#include "effect/scene/scene_mgr.h"
#include "effect/scene/scene_settings.h"
#include "effect/toolkit/screen_quad.h"
#include "effect/toolkit/vertex_mgr.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/runtime/random.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <vector>

namespace {

constexpr std::size_t streak_count = 5000;
constexpr double frame_time = 1.0 / 60.0;

// Kind 3 at a rate whose prewarm spawns the 5,000 streaks, so slow that none ends while the
// benchmark runs; no spawn after the prewarm, so the count stays.
class streak_scene {
public:
    streak_scene()
    {
        if (!orvane::bench::open_effect_bench_view())
            return;
        orvane::effect::install_effect_view();
        orvane::effect_random() = orvane::Xorshift::xorshift128_t{0x13572468, 0x2468ACE1, 0x0BADF00D, 0x600DCAFE};
        SceneSetInfo(3, "", 0.0001f, 1, 25);
        GetSceneInfo().texture.clear(); // its own texture below
        SceneSetCamera(0, 10, 0, 0);
        SceneExec(true);
        GetSceneInfo().rate = 0;
        if (!SceneMgr || SceneMgr->particles.size() != streak_count)
            return;
        D3DTexture* texture = nullptr;
        if (FAILED(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
            return;
        SceneMgr->texture = texture;
        UpdateEffects(0);
        ready_ = true;
    }
    ~streak_scene()
    {
        ClearEffects();
        GetSceneInfo() = {};
        GetSceneCamera() = {};
        effect_hooks() = {};
        D3DApp::Release();
    }
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

void begin_frame(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
}

void scene_manager_streaks(benchmark::State& state)
{
    streak_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device or no scene");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    EffectDrawMask = -1;
    EffectDrawGroup = scene_group;
    for (auto _ : state) {
        begin_frame(device);
        SceneMgr->time += frame_time;
        SceneMgr->Update(frame_time);
        SceneMgr->Draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(streak_count));
}

// A streak as plain values: the line it falls along, its age and quad.
struct plain_streak_t {
    D3DXVECTOR3 start, end;
    double age, lifetime;
    float halfWidth, halfHeight;
    std::uint32_t colour;
};

void plain_streaks(benchmark::State& state)
{
    streak_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device or no scene");
        return;
    }
    std::vector<plain_streak_t> streaks;
    for (const auto& particle : SceneMgr->particles)
        streaks.push_back({particle->initial.position, particle->positionTween.a, particle->age, particle->lifetime,
                           particle->initial.size.x, particle->initial.size.y, particle->initial.colour});
    IDirect3DDevice9* device = D3D_GetDevice();
    std::array<BillboardVertex, 1024> vertices;
    // The scene camera and projection, set once for the whole run.
    scene_view_scope scene_view;
    const EffectView& view = GetEffectView();
    device->SetFVF(billboard_fvf);
    device->SetTexture(0, SceneMgr->texture->texture);
    const auto flush = [&](std::size_t count) {
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(count), UINT(count / 2), QuadIndexList.data(),
                                       D3DFMT_INDEX16, vertices.data(), sizeof(BillboardVertex));
    };
    for (auto _ : state) {
        begin_frame(device);
        std::size_t count = 0;
        for (plain_streak_t& streak : streaks) {
            streak.age += frame_time;
            const float u = float(streak.age / streak.lifetime);
            const D3DXVECTOR3 position = streak.start + (streak.end - streak.start) * u;
            screen_quad_t quad;
            if (!project_to_screen(view, view.viewProj, position, quad.centre))
                continue;
            pivot_offsets({0, 0}, view.pixelScale * streak.halfWidth * quad.centre.rhw,
                          view.pixelScale * streak.halfHeight * quad.centre.rhw, quad);
            quad.diffuse = streak.colour;
            quad.specular = fog_specular(view, quad.centre.w);
            quad.uv = {0, 0, 1, 1};
            write_screen_quad(quad, &vertices[count]);
            count += 4;
            if (count == vertices.size()) {
                flush(count);
                count = 0;
            }
        }
        if (count != 0)
            flush(count);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(streak_count));
}

} // namespace

BENCHMARK(scene_manager_streaks)->Unit(benchmark::kMillisecond);
BENCHMARK(plain_streaks)->Unit(benchmark::kMillisecond);
