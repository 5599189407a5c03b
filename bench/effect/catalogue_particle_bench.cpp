// 100,000 particles made as the catalogue makes them (a new billboard handed to its group's batch
// with its texture by its short name, found in the texture cache beside 63 other textures) against
// the same particles given the texture pointer in hand: the cost of the lookup by name over making
// and batching the particle. One iteration makes the 100,000 and ends them; the ratio of the two
// forms is what to read. Both forms take their particles from recycled storage, so the lookup by
// name weighs more against them than it did against a heap allocation a particle.
#include "device/d3d/resources/d3d_texture.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_assets.h"
#include "foundation/files/path_table.h"
#include "interface/null_device.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int particle_count = 100000;
constexpr int other_textures = 63;
constexpr std::int32_t particle_group = 5;
constexpr const char* texture_name = "ball_03";

// Where the short name resolves: the texture the catalogue's particles find is cached there.
std::string named_path()
{
    const char* path = orvane::resolve_resource_path(orvane::data_path_table, effect_path::texture, texture_name);
    return path ? path : "";
}

class texture_cache {
public:
    texture_cache()
    {
        for (int i = 0; i <= other_textures; ++i) {
            D3DTexture* texture = nullptr;
            if (FAILED(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
                return;
            texture->path = i == other_textures ? named_path() : "/bench/effect/other_" + std::to_string(i) + ".png";
            textures_.push_back(texture);
        }
    }
    ~texture_cache()
    {
        ClearEffects();
        for (D3DTexture* texture : textures_)
            texture->Release();
    }
    bool ready() const { return textures_.size() == other_textures + 1; }
    D3DTexture* named() const { return textures_.back(); }

private:
    std::vector<D3DTexture*> textures_;
};

SBillboardDesc desc_of(int i)
{
    return efEffect::quad_desc(D3DXVECTOR3(float(i % 100), float(i / 100 % 10), 0), 0.4f, 0.4f, 0xFFFFFFFF);
}

void catalogue_path(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    texture_cache cache;
    if (!cache.ready())
        return state.SkipWithError("no textures");
    for (auto _ : state) {
        for (int i = 0; i < particle_count; ++i)
            benchmark::DoNotOptimize(
                efEffect::hand_over(texture_name, new CBillboard(desc_of(i), 1.0, particle_group)));
        ClearEffects();
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

void texture_in_hand(benchmark::State& state)
{
    orvane::bench::null_device_t device;
    texture_cache cache;
    if (!cache.ready())
        return state.SkipWithError("no textures");
    D3DTexture* const texture = cache.named();
    for (auto _ : state) {
        for (int i = 0; i < particle_count; ++i) {
            CBillboard* particle = register_effect_primitive(new CBillboard(desc_of(i), 1.0, particle_group));
            texture->AddRef();
            particle->texture = texture;
            benchmark::DoNotOptimize(particle);
        }
        ClearEffects();
    }
    state.SetItemsProcessed(state.iterations() * particle_count);
}

BENCHMARK(catalogue_path)->Unit(benchmark::kMillisecond);
BENCHMARK(texture_in_hand)->Unit(benchmark::kMillisecond);

} // namespace
