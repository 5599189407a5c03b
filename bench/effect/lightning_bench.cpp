// 200 bolts of 32 segments rebuilt and drawn every frame plus 100 full beams of 129 points,
// against the same strips written once from prepared arrays and drawn with the same user-memory
// draws: the cost of the rebuilds, projections and vertex writes over the draws they end in. One
// iteration is one frame.
#include "effect/effect_bench_view.h"
#include "effect/lightning/beam.h"
#include "effect/lightning/ribbon.h"
#include "effect/lightning/thunder.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_view.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <vector>

namespace {

constexpr int bolt_count = 200;
constexpr int beam_count = 100;

class storm {
public:
    storm()
    {
        if (!orvane::bench::open_effect_bench_view())
            return;
        for (int i = 0; i < bolt_count; ++i) {
            const float x = float(i % 20 - 10), z = float(i / 20) * 2;
            auto* bolt = new CEffectThunder({x, 8, z}, {x + 0.5f, 4, z}, {x, 0, z}, 0.1f, 0.3f, 0);
            bolt->segmentCount = thunder_max_segments;
            bolt->BuildBolt();
            bolt->lastPoint = thunder_max_segments;
            bolts_.push_back(bolt);
        }
        for (int i = 0; i < beam_count; ++i) {
            auto* beam = new CEffectBeam(0xFFFFFFFF, true, 0.2f, 1, 10);
            for (int k = 0; k < beam_max_points; ++k) {
                const float t = float(k) * 0.1f;
                beam->AddPoint({std::cos(t + float(i)) * 10, t * 0.5f, std::sin(t + float(i)) * 10 + 20});
            }
            beam->time = 1;
            beams_.push_back(beam);
        }
        prepare();
        ready_ = true;
    }
    ~storm()
    {
        ClearEffects();
        D3DApp::Release();
    }

    bool ready() const { return ready_; }
    void draw_effects()
    {
        for (CEffectThunder* bolt : bolts_) {
            bolt->BuildBolt();
            bolt->Draw();
        }
        for (CEffectBeam* beam : beams_)
            beam->Draw();
    }
    void draw_prepared()
    {
        begin_ribbon(nullptr);
        for (const std::vector<BillboardVertex>& strip : strips_)
            draw_ribbon_strip(strip.data(), strip.size() / 2);
    }

private:
    // Every ribbon's vertices once, as the effects write them.
    void prepare()
    {
        const EffectView& view = GetEffectView();
        const auto add = [&](const D3DXVECTOR3* points, std::size_t count, float width) {
            std::vector<ribbon_point_t> projected(count);
            project_ribbon(view, points, count, projected.data());
            std::vector<BillboardVertex> strip(count * 2);
            for (std::size_t i = 0; i < count; ++i)
                write_ribbon_pair(projected[i].screen, ribbon_direction(projected.data(), i, count - 1),
                                  projected[i].screen.rhw * width * view.pixelScale, 0xFFFFFFFF, 0, 0, 1,
                                  float(i), &strip[i * 2]);
            strips_.push_back(std::move(strip));
        };
        for (CEffectThunder* bolt : bolts_)
            add(bolt->boltPoints.data(), std::size_t(thunder_max_segments) + 1, bolt->width);
        for (CEffectBeam* beam : beams_)
            add(beam->points.data(), std::size_t(beam_max_points), beam->width);
    }

    bool ready_ = false;
    std::vector<CEffectThunder*> bolts_;
    std::vector<CEffectBeam*> beams_;
    std::vector<std::vector<BillboardVertex>> strips_;
};

void begin_storm_frame(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
}

// One frame after another drawn by the scene's drawing.
template <void (storm::*DrawFrame)()>
void storm_frames(benchmark::State& state)
{
    storm scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        begin_storm_frame(device);
        (scene.*DrawFrame)();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * (bolt_count + beam_count));
}

} // namespace

BENCHMARK(storm_frames<&storm::draw_effects>)->Name("rebuilt_bolts_and_beams")->Unit(benchmark::kMillisecond);
BENCHMARK(storm_frames<&storm::draw_prepared>)->Name("prepared_strips")->Unit(benchmark::kMillisecond);
