// 10,000 textured billboards in 40 runs of one texture, projected, built and flushed by their
// group's vertex batch every frame, against the same 40,000 vertices made once and drawn with the
// same 40 indexed user-memory draws: the cost of the batch (the walk, the projection and the
// vertex writes) over the draws it ends in. One iteration is one frame.
#include "effect/effect_bench_view.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <vector>

namespace {

constexpr int particle_count = 10000;
constexpr int texture_runs = 40;
constexpr int run_length = particle_count / texture_runs;

class billboard_field {
public:
    billboard_field()
    {
        if (!orvane::bench::open_effect_bench_view())
            return;
        for (int run = 0; run < texture_runs; ++run) {
            D3DTexture* texture = nullptr;
            if (FAILED(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
                return;
            textures_.push_back(texture);
            for (int k = 0; k < run_length; ++k) {
                const int i = run * run_length + k;
                const D3DXVECTOR3 position(float(i % 100 - 50) * 0.5f, float(i / 100 % 10), float(i / 1000) * 2.0f);
                auto* particle = new CBillboard(SBillboardDesc(position, 0.4f, 0.4f, 0, 0xFFFFFFFF, {0, 0, 1, 1}),
                                                1e9, 0);
                texture->AddRef();
                particle->texture = texture;
                register_effect_primitive(particle);
            }
        }
        batch_ = VertexMgrTable[0];
        // The plain form: every particle's vertices, made once.
        vertices_.resize(std::size_t(particle_count) * 4);
        for (int i = 0; i < particle_count; ++i)
            batch_->particles[std::size_t(i)]->BuildVertices(&vertices_[std::size_t(i) * 4]);
        UpdateEffects(0);
        ready_ = true;
    }
    ~billboard_field()
    {
        ClearEffects();
        for (D3DTexture* texture : textures_)
            texture->Release();
        D3DApp::Release();
    }

    bool ready() const { return ready_; }
    CVertexMgr& batch() const { return *batch_; }
    const std::vector<D3DTexture*>& textures() const { return textures_; }
    const std::vector<BillboardVertex>& vertices() const { return vertices_; }

private:
    bool ready_ = false;
    CVertexMgr* batch_ = nullptr;
    std::vector<D3DTexture*> textures_;
    std::vector<BillboardVertex> vertices_;
};

void begin_frame(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
}

void batched_billboards(benchmark::State& state)
{
    billboard_field field;
    if (!field.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    EffectDrawMask = -1;
    for (auto _ : state) {
        begin_frame(device);
        field.batch().Draw();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

void prebuilt_vertices(benchmark::State& state)
{
    billboard_field field;
    if (!field.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    const UINT run_vertices = UINT(run_length) * 4;
    for (auto _ : state) {
        begin_frame(device);
        for (int run = 0; run < texture_runs; ++run) {
            device->SetFVF(billboard_fvf);
            device->SetTexture(0, field.textures()[std::size_t(run)]->texture);
            device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, run_vertices, run_vertices / 2, QuadIndexList.data(),
                                           D3DFMT_INDEX16, &field.vertices()[std::size_t(run) * run_vertices],
                                           sizeof(BillboardVertex));
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

} // namespace

BENCHMARK(batched_billboards)->Unit(benchmark::kMillisecond);
BENCHMARK(prebuilt_vertices)->Unit(benchmark::kMillisecond);
