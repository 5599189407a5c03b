// 200 arrows in flight drawn frame after frame by the effects' draw pass, each switching lighting
// off for its model and back again, against the same model drawn at the same 200 places a frame
// with lighting switched off once: the cost of the arrows' own state saving and the pass over the
// plain draws. The sample's arrow (its box source, with the texture of its colours) is written to a
// folder of the run's own. One iteration is one frame, 1,000 of them; read the ratio of the two
// times.
#include "common/gl_call_counter.h"
#include "device/d3d/mesh/d3dobject.h"
#include "effect/catalogue/projectiles/projectile.h"
#include "effect/effect_bench_view.h"
#include "effect/registry/frame_loops.h"
#include "images/image_source.h"
#include "meshes/box_model_source.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int arrow_count = 200;
constexpr int frames = 1000;

std::string sample_source(const std::string& name)
{
    std::ifstream in(std::string(ORVANE_SAMPLE_DATA) + "/game00/mesh/obj/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class volley {
public:
    volley()
    {
        if (!orvane::bench::open_effect_bench_view())
            return;
        const std::filesystem::path model = folder_.path() / "arrow01.x";
        std::ofstream(model, std::ios::binary) << orvane::tools::box_model_from_text(sample_source("arrow01.boxes"), "arrow01.boxes");
        const auto png = orvane::tools::encode_png(orvane::tools::image_from_text(sample_source("thrown.image"), "thrown.image"));
        std::ofstream(folder_.path() / "thrown.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        if (FAILED(D3D_CreateObjectFromFile(&mesh_, model.string().c_str())))
            return;
        // A grid of arrows over the view, each halfway through a long flight across it.
        for (int i = 0; i < arrow_count; ++i) {
            const float x = float(i % 20 - 10), z = float(i / 20) * 2;
            mesh_->AddRef();
            auto* arrow = new efEffect::CProjectile({x - 4, 1, z}, {x, 3, z}, {x + 4, 1, z}, 1.0f, 100.0, mesh_);
            arrows_.push_back(arrow);
        }
        UpdateEffects(0);
        UpdateEffects(50.0);
        for (const efEffect::CProjectile* arrow : arrows_)
            places_.push_back(arrow->world_matrix());
        ready_ = true;
    }
    ~volley()
    {
        ClearEffects();
        if (mesh_)
            mesh_->Release();
        D3DApp::Release();
    }

    bool ready() const { return ready_; }
    // The arrows as a frame draws them: the effects' pass over their draw layer.
    void draw_arrows() { DrawEffectLayer(0, -1); }
    // The same model at the same places, lighting off once for all of them.
    void draw_plain()
    {
        IDirect3DDevice9* device = D3D_GetDevice();
        DWORD lighting = TRUE;
        device->GetRenderState(D3DRS_LIGHTING, &lighting);
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        for (const D3DXMATRIX& place : places_) {
            mesh_->world = place;
            mesh_->flags |= D3DObject::recompute_frames;
            mesh_->UpdateTransform(0.0);
            mesh_->Render();
        }
        device->SetRenderState(D3DRS_LIGHTING, lighting);
    }

private:
    orvane::test::temp_folder folder_;
    D3DObject* mesh_ = nullptr;
    std::vector<efEffect::CProjectile*> arrows_;
    std::vector<D3DXMATRIX> places_;
    bool ready_ = false;
};

template <void (volley::*DrawFrame)()>
void volley_frames(benchmark::State& state)
{
    volley scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device or no arrow model");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    const auto frame = [&] {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        (scene.*DrawFrame)();
        device->EndScene();
        glFinish();
    };
    frame();
    state.counters["gl_calls_a_draw"] = static_cast<double>(gl_call_counter::count(frame)) / arrow_count;
    for (auto _ : state)
        frame();
    state.SetItemsProcessed(state.iterations() * arrow_count);
}

} // namespace

BENCHMARK(volley_frames<&volley::draw_arrows>)->Name("arrows_in_flight")->Iterations(frames)->Unit(benchmark::kMillisecond);
BENCHMARK(volley_frames<&volley::draw_plain>)->Name("plain_model_draws")->Iterations(frames)->Unit(benchmark::kMillisecond);
