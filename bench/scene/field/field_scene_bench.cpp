// One scene pass of a 2,000-subset field on the null device (every render group, clip and pocket
// stencil, sorted lists, see-through walls) against replaying the draws it made, with the states
// the pass changes between groups, in a plain loop. The difference is the pass's own bookkeeping:
// group and layer walks, sorting, hooks and the subset draws' state setup. The pass runs twice:
// plain, and with the field's model hooked to a 3D layer whose mini-map lives, so that every
// draw of the model goes between the layer's hook calls; the difference is the hook's cost.
#include "core/has_3d.h"
#include "device/d3d/app/d3d_app.h"
#include "meshes/mesh_source.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"
#include "scene/field/field_map.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int subset_count = 2000;

// Kinds that reach every group the pass draws.
constexpr const char* material_kinds[] = {"@blend copy",  "@blend copya",  "@blend copym",  "@blend mask",
                                          "@blend step",  "@blend multi",  "@blend anti",   "@blend alpha0",
                                          "@blend alpha", "@blend alpha2", "@blend alpha3", "@blend add0",
                                          "@blend add",   "@blend sub",    "@clip",         "@poket",
                                          "@trans"};

// A 50 x 40 grid of small quads ahead of the camera, one material each, at depths that vary so
// the sorted lists have work to do.
std::string field_source()
{
    std::string source = "frame Top\nmesh Field\n";
    for (int i = 0; i < subset_count; ++i)
        source += "material m" + std::to_string(i) + " 0.5 0.5 0.5 1\n";
    for (int i = 0; i < subset_count; ++i) {
        const float x = -5.0f + 0.2f * float(i % 50), y = -4.0f + 0.2f * float(i / 50), z = 20.0f + float(i * 7 % 13);
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {0.0f, 0.15f}, {0.15f, 0.15f}, {0.15f, 0.0f}})
            source += "vertex " + std::to_string(x + dx) + " " + std::to_string(y + dy) + " " + std::to_string(z) +
                      " 0 0 -1\n";
        const int v = i * 4;
        source += "face " + std::to_string(i) + " " + std::to_string(v) + " " + std::to_string(v + 1) + " " +
                  std::to_string(v + 2) + "\nface " + std::to_string(i) + " " + std::to_string(v) + " " +
                  std::to_string(v + 2) + " " + std::to_string(v + 3) + "\n";
    }
    return source;
}

std::string field_text()
{
    std::string text;
    for (int i = 0; i < subset_count; ++i)
        text += "@material m" + std::to_string(i) + " " + material_kinds[std::size_t(i) % std::size(material_kinds)] + "\n";
    return text;
}

class field_scene_t {
public:
    field_scene_t()
    {
        using namespace orvane;
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = test::test_present_parameters(1280, 720);
        if (FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
            return;
        scene::install_shader_caps({[] { return true; }, [] { return true; }});
        scene::field_render_state() = {};
        const std::string x = tools::mesh_model_from_text(field_source(), "field.mesh");
        const std::string path = (folder_ / "field.x").string();
        std::ofstream(path, std::ios::binary) << x;
        scene::CXFileExtend extension;
        const std::string text = field_text();
        if (!extension.ParseText(text.data(), text.size()))
            return;
        map = new scene::CFieldMap;
        if (!map->Load(path.c_str(), &extension, nullptr, nullptr, false))
            return;
        scene::CModel::UpdateGroupLayerTable();
        D3D_SetCamera(D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 1), D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.9f, 1280.0f / 720.0f, 1, 100);
        recorder = platform::d3d9::null_renderer_of(D3D_GetDevice());
    }
    ~field_scene_t()
    {
        if (map)
            map->Release();
        orvane::scene::field_render_state() = {};
        orvane::scene::install_shader_caps({});
        D3DApp::Release();
    }

    orvane::scene::CFieldMap* map = nullptr;
    orvane::platform::d3d9::null_renderer_t* recorder = nullptr;

private:
    orvane::test::temp_folder folder_;
};

// A mini-map whose drawing state asks nothing of the device.
struct idle_minimap_t : orvane::core::minimap_t {
    void begin_drawing() override {}
    void end_drawing() override {}
};

void field_scene_pass(benchmark::State& state)
{
    field_scene_t scene;
    if (!scene.recorder) {
        state.SkipWithError("the field did not load");
        return;
    }
    orvane::core::has_3d_t layer;
    const auto minimap = std::make_shared<idle_minimap_t>();
    if (state.range(0) != 0) {
        layer.implement->minimap = minimap;
        scene.map->model->hook_to_layer(*layer.implement);
    }
    std::size_t draws = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::scene::DrawFieldScene(scene.map));
        draws = scene.recorder->draws.size();
        scene.recorder->draws.clear(); // the null device keeps every draw it was given
    }
    state.counters["draws"] = double(draws);
    state.SetItemsProcessed(state.iterations() * subset_count);
    scene.map->model->clear_draw_hook();
}

// The states the pass sets between groups.
constexpr D3DRENDERSTATETYPE replayed_states[] = {
    D3DRS_CULLMODE,        D3DRS_ZWRITEENABLE, D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,  D3DRS_DESTBLEND,
    D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC,    D3DRS_STENCILENABLE,    D3DRS_FOGENABLE, D3DRS_LIGHTING};

// What a replayed draw needs of its record.
struct replayed_draw_t {
    D3DPRIMITIVETYPE type;
    UINT primitive_count;
    UINT stride;
    std::vector<std::byte> vertices;
    std::vector<std::uint32_t> indices; // from the first recorded vertex
    std::array<DWORD, std::size(replayed_states)> states;
    D3DMATERIAL9 material;
};

void replayed_draws(benchmark::State& state)
{
    field_scene_t scene;
    if (!scene.recorder) {
        state.SkipWithError("the field did not load");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    orvane::scene::DrawFieldScene(scene.map);
    if (scene.recorder->draws.empty()) {
        state.SkipWithError("the pass drew nothing");
        return;
    }
    std::vector<D3DVERTEXELEMENT9> elements = scene.recorder->draws.front().elements;
    if (elements.empty() || elements.back().Stream != 0xFF)
        elements.push_back(D3DDECL_END);
    // Copied out of the records, which hold the whole device state, so the two loops touch
    // as much memory.
    std::vector<replayed_draw_t> draws;
    for (const auto& record : scene.recorder->draws) {
        replayed_draw_t draw{record.type, record.primitive_count, record.stride, record.vertices, record.indices, {},
                             record.state.material};
        const std::uint32_t lowest = *std::min_element(draw.indices.begin(), draw.indices.end());
        for (std::uint32_t& index : draw.indices)
            index -= lowest;
        for (std::size_t i = 0; i < std::size(replayed_states); ++i)
            draw.states[i] = record.state.render[replayed_states[i]];
        draws.push_back(std::move(draw));
    }
    scene.recorder->draws.clear();
    scene.recorder->draws.shrink_to_fit();
    IDirect3DVertexDeclaration9* declaration = nullptr;
    device->CreateVertexDeclaration(elements.data(), &declaration);
    device->SetVertexDeclaration(declaration);
    for (auto _ : state) {
        for (const replayed_draw_t& draw : draws) {
            for (std::size_t i = 0; i < std::size(replayed_states); ++i)
                device->SetRenderState(replayed_states[i], draw.states[i]);
            device->SetMaterial(&draw.material);
            device->DrawIndexedPrimitiveUP(draw.type, 0, UINT(draw.vertices.size() / draw.stride), draw.primitive_count,
                                           draw.indices.data(), D3DFMT_INDEX32, draw.vertices.data(), draw.stride);
        }
        scene.recorder->draws.clear();
    }
    device->SetVertexDeclaration(nullptr);
    if (declaration)
        declaration->Release();
    state.counters["draws"] = double(draws.size());
    state.SetItemsProcessed(state.iterations() * subset_count);
}

} // namespace

BENCHMARK(field_scene_pass)->ArgName("minimap")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(replayed_draws)->Unit(benchmark::kMicrosecond);
