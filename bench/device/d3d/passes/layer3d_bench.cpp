// One frame of a 3D layer on the null device (advance, then the render pass with an empty field:
// camera, environment states, eight render walks, effect groups, 2D layers and a blob-shadow
// batch) against the bare cost of its eight walks over the same render nodes. The difference is
// what the layer itself adds to a frame.
#include "core/has_3d.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "device/d3d/passes/round_shadow.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int node_count = 1000;
constexpr int shadow_quads = 200;

struct counting_node : orvane::render::node_t {
    void render(const orvane::render::params_t& params) override { sum += std::uint32_t(params.pass); }
    std::uint32_t sum = 0;
};

struct scene_t {
    scene_t()
    {
        using namespace orvane;
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = test::test_present_parameters(1280, 720);
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
        core::install_d3d_layer3d_port();
        part.load_field(nullptr);
        for (int i = 0; i < node_count; ++i) {
            nodes.push_back(std::make_shared<counting_node>());
            nodes.back()->set_depth(float(i % 37));
            part.implement->renders.add(nodes.back());
        }
        part.implement->shadows.push_back(shadow);
    }
    ~scene_t()
    {
        orvane::core::install_layer3d_device_port(nullptr);
        D3DApp::Release();
    }

    void refill_shadows()
    {
        const orvane::core::ROUND_SHADOW::vertex_t quad[4] = {
            {0, 0, 0, 0x80FFFFFF, 0, 0}, {1, 0, 0, 0x80FFFFFF, 1, 0}, {0, 0, 1, 0x80FFFFFF, 0, 1}, {1, 0, 1, 0x80FFFFFF, 1, 1}};
        for (int i = 0; i < shadow_quads; ++i)
            shadow->add_quad(quad);
    }

    orvane::core::has_3d_t part;
    std::vector<std::shared_ptr<counting_node>> nodes;
    std::shared_ptr<orvane::core::ROUND_SHADOW::shadow_t> shadow =
        std::make_shared<orvane::core::ROUND_SHADOW::shadow_t>(nullptr);
};

void BM_layer_frame(benchmark::State& state)
{
    scene_t scene;
    orvane::advancer::state_t step;
    step.dt = step.advance_dt = 1.0 / 60;
    auto* recorder = orvane::platform::d3d9::null_renderer_of(D3D_GetDevice());
    for (auto _ : state) {
        scene.refill_shadows();
        scene.part.implement->advance(step);
        orvane::core::render_3d_pass(*scene.part.implement, [] {}, [](orvane::core::has_3d_t::LAYER) {});
        recorder->draws.clear(); // the null device keeps every draw it was given
    }
    benchmark::DoNotOptimize(scene.nodes.front()->sum);
}
BENCHMARK(BM_layer_frame)->Unit(benchmark::kMicrosecond);

void BM_bare_walks(benchmark::State& state)
{
    scene_t scene;
    orvane::render::params_t params;
    for (auto _ : state) {
        for (params.pass = 0; params.pass < 8; ++params.pass)
            scene.part.implement->renders.for_each([&](orvane::render::node_t& node) { node.render(params); });
    }
    benchmark::DoNotOptimize(scene.nodes.front()->sum);
}
BENCHMARK(BM_bare_walks)->Unit(benchmark::kMicrosecond);

} // namespace
