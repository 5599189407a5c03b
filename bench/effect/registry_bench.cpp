// One frame of the effect engine over 10,000 trivial effects in a registry with a fifth of its
// slots free: the update walk and one draw pass (null device) against a plain loop calling the
// same virtual Update and Draw over a vector of the same effects. The difference is what the
// walks' masks, delays, flags, group states and free slots add.
#include "device/d3d/app/d3d_app.h"
#include "effect/registry/frame_loops.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int live_effects = 10000;
constexpr int effect_group = 5;

class trivial_effect : public CEffect {
public:
    trivial_effect() : CEffect(effect_group, 1, 1, 0.0, 1) {}
    bool Update(double dt) override
    {
        elapsed += dt;
        return true;
    }
    bool Draw() override
    {
        ++draws;
        return true;
    }
    double elapsed = 0;
    std::uint64_t draws = 0;
};

struct effects_t {
    effects_t()
    {
        using namespace orvane;
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = test::test_present_parameters(1280, 720);
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        // Every fifth slot is freed again: 12,500 slots, 10,000 live.
        for (int i = 0; live.size() < std::size_t(live_effects); ++i) {
            auto* effect = new trivial_effect;
            if (i % 5 == 4)
                delete effect;
            else
                live.push_back(effect);
        }
        UpdateEffects(0.0); // the first updates, after which the effects draw
    }
    ~effects_t()
    {
        ClearEffects();
        D3DApp::Release();
    }
    std::vector<CEffect*> live;
};

void BM_registry_frame(benchmark::State& state)
{
    effects_t effects;
    for (auto _ : state) {
        UpdateEffects(1.0 / 60);
        DrawEffectLayer(effect_group, -1);
    }
    benchmark::DoNotOptimize(static_cast<trivial_effect*>(effects.live.front())->draws);
}
BENCHMARK(BM_registry_frame)->Unit(benchmark::kMicrosecond);

void BM_plain_loop(benchmark::State& state)
{
    effects_t effects;
    for (auto _ : state) {
        for (CEffect* effect : effects.live)
            effect->Update(1.0 / 60);
        for (CEffect* effect : effects.live)
            effect->Draw();
    }
    benchmark::DoNotOptimize(static_cast<trivial_effect*>(effects.live.front())->draws);
}
BENCHMARK(BM_plain_loop)->Unit(benchmark::kMicrosecond);

} // namespace
