// A floor's tile models placed and released, as a floor change does with the floor before: the
// argument is the number of models (225, 900, 1,800), all sharing one small mesh, so the time a
// model shows whether the registry's bookkeeping grows with the floor. The plain form beside it
// loads the same mesh once, finds it by name and takes and drops as many references to it, as
// the models share it.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/resources/file_name_part.h"
#include "meshes/mesh_source.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"
#include "scene/field/model.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A tile: one quad of two materials in two frames.
constexpr char tile_source[] = "frame Top\n"
                               "mesh Tile\n"
                               "material floor 0.5 0.5 0.5 1\n"
                               "material edge 0.2 0.2 0.2 1\n"
                               "vertex 0 0 0 0 1 0\nvertex 0 0 1 0 1 0\nvertex 1 0 1 0 1 0\nvertex 1 0 0 0 1 0\n"
                               "face 0 0 1 2\nface 1 0 2 3\n";

class tile_device_t {
public:
    tile_device_t()
    {
        using namespace orvane;
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = test::test_present_parameters(640, 480);
        if (FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
            return;
        path = (folder_.path() / "tile.x").string();
        std::ofstream(path, std::ios::binary) << tools::mesh_model_from_text(tile_source, "tile.mesh");
    }
    ~tile_device_t() { D3DApp::Release(); }

    std::string path;

private:
    orvane::test::temp_folder folder_;
};

void floor_models(benchmark::State& state)
{
    tile_device_t device;
    const auto count = std::size_t(state.range(0));
    std::vector<orvane::scene::CModel*> models(count);
    for (auto _ : state) {
        for (auto*& model : models) {
            model = new orvane::scene::CModel;
            model->Load(device.path.c_str(), nullptr, nullptr, false);
        }
        orvane::scene::CModel::RefreshGroupLayerTable(); // the first frame's draw reads the table
        for (auto* model : models)
            model->Release();
        orvane::scene::CModel::RefreshGroupLayerTable();
    }
    state.counters["per_model"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(floor_models)->Arg(225)->Arg(900)->Arg(1800)->Unit(benchmark::kMillisecond);

void shared_mesh_references(benchmark::State& state)
{
    tile_device_t device;
    const auto count = std::size_t(state.range(0));
    for (auto _ : state) {
        auto* mesh = new D3DObject;
        mesh->Load(device.path.c_str());
        const std::string name(orvane::d3d::file_name_part(device.path.c_str()));
        for (std::size_t i = 0; i < count; ++i)
            D3D_FindObject(name.c_str())->AddRef();
        for (std::size_t i = 0; i <= count; ++i)
            mesh->Release();
    }
    state.counters["per_model"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                        benchmark::Counter::kInvert);
}
BENCHMARK(shared_mesh_references)->Arg(225)->Arg(900)->Arg(1800)->Unit(benchmark::kMillisecond);

} // namespace
