// One frame of the sample grotto on the GL device at 1280 x 720, from the sample game built
// beside the benchmark: its environment (landscape background, sky, glare, shadow map) and a
// floor of its tiles as the dungeon lays them out, a room of passage pieces inside a border of
// rock over the water planes. The whole frame (reflection, background, scene pass, glare; the
// sample's water asks for no view under it) runs with and without the shadow map (and without
// the glare too), beside the scene pass alone on the same floor and its opaque group drawn in
// registry order and nearest first; read the ratios of the lines.
// Every iteration waits for the GL work to finish.
#include "common/gl_app_device.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/pak/pak_archive.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "scene/field/field_extend.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/xfile_extend.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvane;

constexpr int map_mesh_category = 22;
constexpr int floor_cells = 30;  // a side, rock border included
constexpr int border_cells = 6;  // rock on each side of the room
constexpr int water_cells = 6;   // a water plane's side
constexpr float cell_size = 5;

class grotto_floor_t {
public:
    grotto_floor_t()
    {
        if (!bench::open_gl_app_device(true))
            return;
        scene::install_shader_caps({[] { return true; }, [] { return true; }});
        scene::field_render_state() = {};
        if (const char* pattern = resolve_resource_path(data_path_table, 0, "*.pak"))
            mount_pak_archives(platform::text::cp932_to_utf16(pattern));
        for (const pak_event& indexed : pak_archive_events())
            indexed->wait(platform::sys::event_t::infinite_wait);
        if (!scene::CFieldExtend::Load(setting, resolve_data_name(map_mesh_category, "grotto\\grotto_env.txt").c_str()))
            return;
        map_ = new scene::CFieldMap;
        const float half = float(floor_cells) * cell_size / 2;
        for (int z = 0; z < floor_cells; ++z)
            for (int x = 0; x < floor_cells; ++x) {
                const bool room = x >= border_cells && x < floor_cells - border_cells && z >= border_cells &&
                                  z < floor_cells - border_cells;
                if (!place(room ? "grotto\\grotto_bg01b" : "grotto\\grotto_14a", float(x) * cell_size - half,
                           float(z) * cell_size - half))
                    return;
            }
        for (int z = 0; z < floor_cells; z += water_cells)
            for (int x = 0; x < floor_cells; x += water_cells)
                if (!place("grotto\\grotto_water01a", float(x) * cell_size - half, float(z) * cell_size - half))
                    return;
        scene::CModel::UpdateGroupLayerTable();
        // The camera of the environment: yaw 0, pitch and distance from "@camera", round the floor's middle.
        using camera_t = graphic::raw_camera_t;
        const float pitch = setting.camera[camera_t::pitch], distance = setting.camera[camera_t::distance];
        D3D_SetCamera(D3DXVECTOR3(0, distance * std::sin(pitch), -distance * std::cos(pitch)), D3DXVECTOR3(0, 0, 0),
                      D3DXVECTOR3(0, 1, 0));
        const graphic::_FLDPERS& view = setting.perspective;
        D3D_SetPerspective(view[view.fov], view[view.aspect], view[view.near_z], view[view.far_z]);
        ready_ = true;
    }
    ~grotto_floor_t()
    {
        for (scene::CModel* model : models_)
            model->Release();
        if (map_)
            map_->Release();
        scene::field_render_state() = {};
        scene::install_shader_caps({});
        unmount_pak_archives();
        D3DApp::Release();
    }
    bool ready() const { return ready_; }
    scene::CFieldMap* map() const { return map_; }

    core::SFieldSetting setting;

private:
    bool place(const char* name, float x, float z)
    {
        const std::string path = resolve_data_name(map_mesh_category, name);
        const std::string side = path.substr(0, path.rfind('.')) + ".txt";
        std::optional<scene::CXFileExtend> text;
        pak_find_record_a found;
        if (find_first_file_any(side, &found, nullptr) && !text.emplace().Load(side.c_str()))
            text.reset();
        D3DXMATRIX placement;
        D3DXMatrixTranslation(&placement, x, 0, z);
        scene::CModel* model = map_->Load(path.c_str(), text ? &*text : nullptr, nullptr, &placement, false);
        if (!model)
            return false;
        model->AddRef(); // the map lets go of its model at its next load
        models_.push_back(model);
        return true;
    }

    scene::CFieldMap* map_ = nullptr;
    std::vector<scene::CModel*> models_;
    bool ready_ = false;
};

struct saved_effects_t {
    saved_effects_t(std::uint32_t shadow, std::uint32_t glare)
        : shadow_(settings.shadow_enable), glare_(settings.glare_enable)
    {
        settings.shadow_enable = shadow;
        settings.glare_enable = glare;
    }
    ~saved_effects_t()
    {
        settings.shadow_enable = shadow_;
        settings.glare_enable = glare_;
    }

private:
    std::uint32_t shadow_, glare_;
};

// The whole frame; the arguments switch the shadow map and the glare.
void grotto_full_frame(benchmark::State& state)
{
    grotto_floor_t floor;
    if (!floor.ready()) {
        state.SkipWithError("no GL device or no sample game beside the benchmark");
        return;
    }
    const saved_effects_t effects(std::uint32_t(state.range(0)), std::uint32_t(state.range(1)));
    IDirect3DDevice9* device = D3D_GetDevice();
    const RECT screen{0, 0, 1280, 720};
    for (auto _ : state) {
        device->BeginScene();
        scene::DrawFieldMap(nullptr, &floor.setting, &screen, floor.map());
        device->EndScene();
        glFinish();
    }
    // What the frame had: the feature bits the preparation kept.
    const std::uint32_t features = scene::field_render_state().features;
    state.counters["shadow_map"] = scene::field_render_state().shadow_map ? 1 : 0;
    state.counters["glare"] = scene::field_render_state().textures[scene::SFieldRenderState::glare] ? 1 : 0;
    state.counters["reflection"] = (features & scene::field_feature::reflection) != 0 ? 1 : 0;
}

// The scene pass alone on the same floor, after a clear.
void grotto_scene_pass(benchmark::State& state)
{
    grotto_floor_t floor;
    if (!floor.ready()) {
        state.SkipWithError("no GL device or no sample game beside the benchmark");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        device->BeginScene();
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF101018, 1.0f, 0);
        scene::DrawFieldScene(floor.map());
        device->EndScene();
        glFinish();
    }
}

// The floor's opaque group alone after a clear, drawn in registry order (0) and nearest first (1):
// the second shades fewer of the pixels that nearer pieces hide.
void grotto_opaque_group(benchmark::State& state)
{
    grotto_floor_t floor;
    if (!floor.ready()) {
        state.SkipWithError("no GL device or no sample game beside the benchmark");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (const auto& [render_state, value] : {std::pair{D3DRS_ZENABLE, DWORD(D3DZB_TRUE)}, {D3DRS_ZWRITEENABLE, TRUE},
                                              {D3DRS_ZFUNC, DWORD(D3DCMP_LESSEQUAL)}, {D3DRS_CULLMODE, DWORD(D3DCULL_CCW)},
                                              {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ALPHATESTENABLE, FALSE}})
        device->SetRenderState(render_state, value);
    const bool nearest_first = state.range(0) != 0;
    for (auto _ : state) {
        device->BeginScene();
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF101018, 1.0f, 0);
        if (nearest_first)
            scene::DrawModelGroupNearestFirst(1, scene::field_mask::plain_and_see_through, nullptr);
        else
            scene::DrawModelGroup(1, scene::all_layers, scene::field_mask::plain_and_see_through, nullptr);
        device->EndScene();
        glFinish();
    }
}

} // namespace

BENCHMARK(grotto_full_frame)
    ->ArgNames({"shadow_map", "glare"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(grotto_scene_pass)->Unit(benchmark::kMillisecond);
BENCHMARK(grotto_opaque_group)->ArgName("nearest_first")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
