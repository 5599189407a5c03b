// A scene of 50 textured layers, each running a two-command queue (a blocking move, then a
// rewind), updated and drawn as a frame does, against drawing the same 50 planes with
// D3DPlane::Draw in a loop: the cost of the layer list, the queues and the scene's states over
// the planes it draws. One iteration is one frame.
#include "adv/layers/scenario_layers.h"
#include "common/gl_app_device.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

namespace {

constexpr int layer_count = 50;
constexpr double frame_seconds = 1.0 / 60;

class layer_scene {
public:
    layer_scene()
    {
        using namespace orvane;
        if (!bench::open_gl_app_device(true))
            return;
        adv::layer_ref_t source(new adv::CLayer());
        if (FAILED(source->CreateTexture(256, 256, D3DFMT_X8R8G8B8)))
            return;
        adv::AddLayerEntry(adv::layer_plain, "Source", std::move(source), 0);
        for (int i = 0; i < layer_count; ++i) {
            const std::string name = "Layer" + std::to_string(i);
            if (FAILED(adv::LoadImageLayer(adv::layer_plain, name.c_str(), "#Source", 1 + i % 5, 1, 1)))
                return;
            adv::CLayer* layer = adv::FindLayerPlane(name);
            layer->position[0] = float(i * 20);
            layer->color = 0x80FFFFFF;
            auto move = adv::MakeLayerCommand(adv::command_move_by, adv::command_value_t::of_float(100), 1.0);
            std::vector<adv::layer_command_t> list{move, adv::MakeLayerCommand(adv::command_rewind, {}, 0)};
            adv::SetLayerCommands(layer->queue, list, 0);
        }
        adv::RemoveLayers("Source");
        ready_ = true;
    }
    ~layer_scene()
    {
        orvane::adv::RemoveLayers(nullptr);
        D3DApp::Release();
    }
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

void layer_frames(benchmark::State& state)
{
    layer_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    for (auto _ : state) {
        orvane::adv::UpdateLayers(frame_seconds);
        orvane::adv::DrawLayers(1.0);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * layer_count);
}

void plane_draws(benchmark::State& state)
{
    layer_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        for (orvane::adv::layer_entry_t& entry : orvane::adv::layer_list())
            entry.plane->Draw(true);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * layer_count);
}

BENCHMARK(layer_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(plane_draws)->Unit(benchmark::kMicrosecond);

} // namespace
