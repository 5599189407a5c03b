#include "scene/objects/field_object.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/passes/field_view.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "scene/field/field_extend.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"
#include "scene/objects/field_map_load.h"
#include "scene/sprite/sprite.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace pellis {
namespace {

using orvane::scene::CFieldMap;

constexpr int settings_category = 21;
constexpr double capture_interval = 1.0 / 60.0;
constexpr std::uint32_t reflection_shadow_pass = 0x10000000;
constexpr std::uint32_t shadow_map_pass = 0x20000000;
constexpr DWORD opaque_alpha_reference = 0x60;

std::shared_ptr<CFieldMap> shared_map(CFieldMap* map)
{
    return std::shared_ptr<CFieldMap>(map, [](CFieldMap* held) { held->Release(); });
}

void set_state(IDirect3DDevice9& device, D3DRENDERSTATETYPE state, DWORD value)
{
    device.SetRenderState(state, value);
}

DWORD get_state(IDirect3DDevice9& device, D3DRENDERSTATETYPE state)
{
    DWORD value = 0;
    device.GetRenderState(state, &value);
    return value;
}

void draw_effect_group(int group)
{
    orvane::core::effect_port().draw_effect_layer(group, -1);
}

// Every scene object in list order; the list may not change while it draws.
template <class Call>
void for_each_object(Call call)
{
    const std::vector<object_ptr>& objects = scene_objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        call(*objects[i]);
}

void draw_objects(int pass)
{
    for_each_object([pass](CObject& object) { object.Draw(pass, 1); });
}

// Opaque cells with depth, then the blended ones, between effect groups 0 and 2.
void opaque_stage(IDirect3DDevice9& device)
{
    const DWORD z = get_state(device, D3DRS_ZENABLE), z_write = get_state(device, D3DRS_ZWRITEENABLE);
    const DWORD alpha_test = get_state(device, D3DRS_ALPHATESTENABLE);
    const DWORD alpha_reference = get_state(device, D3DRS_ALPHAREF), fog = get_state(device, D3DRS_FOGENABLE);
    set_state(device, D3DRS_FOGENABLE, FALSE);
    set_state(device, D3DRS_ZENABLE, TRUE);
    set_state(device, D3DRS_ZWRITEENABLE, TRUE);
    set_state(device, D3DRS_ALPHATESTENABLE, FALSE);
    draw_effect_group(0);
    set_state(device, D3DRS_ALPHATESTENABLE, TRUE);
    set_state(device, D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    set_state(device, D3DRS_ALPHAREF, opaque_alpha_reference);
    draw_objects(0);
    set_state(device, D3DRS_ZWRITEENABLE, FALSE);
    set_state(device, D3DRS_ALPHAFUNC, D3DCMP_LESS);
    set_state(device, D3DRS_ZENABLE, z);
    set_state(device, D3DRS_ZWRITEENABLE, z_write);
    set_state(device, D3DRS_ALPHATESTENABLE, alpha_test);
    set_state(device, D3DRS_ALPHAREF, alpha_reference);
    draw_objects(1);
    draw_effect_group(2);
    set_state(device, D3DRS_FOGENABLE, fog);
}

// Blended, unlit and without depth.
void overlay_states(IDirect3DDevice9& device)
{
    const std::pair<D3DRENDERSTATETYPE, DWORD> states[] = {
        {D3DRS_ALPHATESTENABLE, FALSE}, {D3DRS_ALPHABLENDENABLE, TRUE}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
        {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_FOGENABLE, FALSE}, {D3DRS_LIGHTING, FALSE},
        {D3DRS_SPECULARENABLE, FALSE}, {D3DRS_ZENABLE, FALSE}, {D3DRS_ZWRITEENABLE, FALSE}};
    for (const auto& [state, value] : states)
        set_state(device, state, value);
}

int render_hook(int stage, std::uint32_t pass_id, orvane::core::field_map_t* map, void* user)
{
    return static_cast<CFieldObj*>(user)->RenderStage(stage, pass_id, map);
}

void set_world(const D3DMATRIX& matrix)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->SetTransform(D3DTS_WORLD, &matrix);
}

// The world matrix the device layer keeps.
void restore_world()
{
    if (const D3DApp* app = D3D_GetApp())
        set_world(app->world);
}

} // namespace

std::array<float, 4> after_image_rect(float width, float height, float zoom, float centre_x, float centre_y)
{
    const float grow_x = width * (zoom - 1), grow_y = height * (zoom - 1);
    return {-grow_x * centre_x, -grow_y * centre_y, width + grow_x * (1 - centre_x), height + grow_y * (1 - centre_y)};
}

CFieldObj::CFieldObj()
{
    param.kind = object_field;
}

CFieldObj::~CFieldObj()
{
    Unload();
}

double& CFieldObj::capture_clock()
{
    static double seconds = 0;
    return seconds;
}

void CFieldObj::Unload()
{
    maps_.clear();
    after_image_.reset();
}

bool CFieldObj::LoadSettings(const char* mesh_path)
{
    orvane::core::SFieldSetting& setting = field_setting();
    setting = {};
    std::filesystem::path path = orvane::resolve_data_name(settings_category, mesh_path ? mesh_path : "");
    path.replace_filename(path.stem().string() + "_env.txt");
    if (orvane::scene::CFieldExtend::Load(setting, path.string().c_str()))
        return true;
    setting = {};
    return false;
}

bool CFieldObj::Load(const char* name)
{
    Unload();
    CFieldMap* map = load_field_map(name, {.caller_value = &field_setting()});
    if (!map)
        return false;
    if (map->model->has_animation())
        map->model->SetAnimation(0, 0);
    maps_.push_back(shared_map(map));
    return true;
}

std::weak_ptr<CFieldMap> CFieldObj::AddMesh(const char* path, const D3DXMATRIX* placement)
{
    CFieldMap* map = load_field_map(path, {.side_text = false, .caller_value = &field_setting(), .placement = placement});
    if (!map)
        return {};
    maps_.push_back(shared_map(map));
    return maps_.back();
}

void CFieldObj::Update(double dt)
{
    if (!(flags & active) || maps_.empty())
        return;
    field_setting().shake_amplitude = shake_amplitude;
    orvane::scene::CModel::UpdateAll(dt, nullptr);
    orvane::core::step_effects(dt);
    if (after_image_strength > 0)
        capture_after_image(dt);
}

void CFieldObj::capture_after_image(double dt)
{
    const D3DApp* app = D3D_GetApp();
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!app || !device)
        return;
    if (!after_image_) {
        D3DTexture* made = nullptr;
        const D3DPRESENT_PARAMETERS& back = app->present_params;
        if (FAILED(D3D_CreateTexture(&made, back.BackBufferWidth, back.BackBufferHeight, D3DUSAGE_RENDERTARGET,
                                     D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT)))
            return;
        after_image_.reset(made, [](D3DTexture* texture) { texture->Release(); });
    }
    double& clock = capture_clock();
    const double before = std::floor(clock / capture_interval);
    clock += dt;
    if (std::floor(clock / capture_interval) == before)
        return;
    IDirect3DSurface9* source = nullptr;
    IDirect3DSurface9* level = nullptr;
    if (SUCCEEDED(device->GetRenderTarget(0, &source)) &&
        SUCCEEDED(after_image_->plain_texture()->GetSurfaceLevel(0, &level)) &&
        SUCCEEDED(device->StretchRect(source, nullptr, level, nullptr, D3DTEXF_LINEAR)))
        frame_flags |= captured;
    if (level)
        level->Release();
    if (source)
        source->Release();
}

int CFieldObj::IsRenderEnabled(int, std::uint32_t, orvane::core::field_map_t*)
{
    return 1;
}

int CFieldObj::RenderStage(int stage, std::uint32_t pass_id, orvane::core::field_map_t* map)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if ((pass_id & (reflection_shadow_pass | shadow_map_pass)) || !device)
        return 1;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    set_world(identity);
    if (IsRenderEnabled(stage, pass_id, map) == 0) {
        restore_world();
        return 1;
    }
    switch (stage) {
    case 8:
        draw_effect_group(1);
        break;
    case 9:
        opaque_stage(*device);
        break;
    case 12:
        draw_effect_group(4);
        break;
    case 13:
        draw_objects(2);
        draw_effect_group(5);
        break;
    case 14:
        draw_objects(3);
        for_each_object([](CObject& object) { object.DrawShadow(); });
        draw_effect_group(6);
        break;
    case 15:
        overlay_states(*device);
        draw_effect_group(8);
        break;
    default:
        break;
    }
    restore_world();
    return 1;
}

void CFieldObj::set_up_view(const D3DVIEWPORT9& viewport)
{
    IDirect3DDevice9& device = *D3D_GetDevice();
    orvane::core::SFieldSetting& setting = field_setting();
    if (!(frame_flags & keep_camera))
        ApplyFieldCamera(setting);
    if (!(frame_flags & keep_projection)) {
        using orvane::graphic::_FLDPERS;
        _FLDPERS& p = setting.perspective;
        if (viewport.Height != 0)
            p[_FLDPERS::aspect] = float(viewport.Width) / float(viewport.Height);
        D3D_SetPerspective(p[_FLDPERS::fov], p[_FLDPERS::aspect], p[_FLDPERS::near_z], p[_FLDPERS::far_z]);
    }
    if (!(frame_flags & keep_lights))
        ApplyFieldLights(setting);
    if (!(frame_flags & keep_ambient))
        orvane::core::apply_field_ambient(setting);
    if (!(frame_flags & keep_specular))
        set_state(device, D3DRS_SPECULARENABLE, setting.specular ? TRUE : FALSE);
    if (!(frame_flags & keep_fog))
        orvane::core::apply_field_fog(setting);
}

void CFieldObj::DrawField(const RECT* viewport_rect, D3DTexture* target)
{
    D3DApp* app = D3D_GetApp();
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!(flags & visible) || maps_.empty() || !app || !device)
        return;
    device->SetSamplerState(0, D3DSAMP_MINFILTER, orvane::settings.texture_filter_min);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, orvane::settings.texture_filter_mag);

    const D3DPRESENT_PARAMETERS& back = app->present_params;
    const RECT whole{0, 0, LONG(back.BackBufferWidth), LONG(back.BackBufferHeight)};
    const RECT rect = viewport_rect ? *viewport_rect : whole;
    const D3DVIEWPORT9 viewport{DWORD(rect.left), DWORD(rect.top), DWORD(rect.right - rect.left),
                                DWORD(rect.bottom - rect.top), 0.0f, 1.0f};
    D3D_SetViewport(&viewport);
    set_up_view(viewport);
    orvane::scene::ISprite::UpdateAll(0);

    if (viewport.X != 0 || viewport.Y != 0) {
        // Clearing reaches only the viewport: the whole target's for the moment.
        const D3DVIEWPORT9 full{0, 0, DWORD(whole.right), DWORD(whole.bottom), 0.0f, 1.0f};
        device->SetViewport(&full);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        device->SetViewport(&viewport);
    }
    if (CFieldMap::Registry().empty()) {
        D3D_SetRenderTarget(nullptr);
        device->SetViewport(&viewport);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    } else {
        orvane::core::effect_port_t& effects = orvane::core::effect_port();
        effects.refresh_effect_view();
        effects.apply_effect_lights();
        // The hook is this object's for the frame only, so no later frame reaches it once it is gone.
        orvane::scene::SFieldRenderState& state = orvane::scene::field_render_state();
        const auto saved_hook = state.render_hook;
        void* const saved_user = state.hook_user;
        state.render_hook = render_hook;
        state.hook_user = this;
        orvane::scene::DrawFieldMap(target, &field_setting(), &rect, maps_.front().get());
        state.render_hook = saved_hook;
        state.hook_user = saved_user;
        effects.mark_effect_view_stale();
    }
    overlay_states(*device);
    D3D_SetViewport(&viewport);
    draw_after_image();
}

void CFieldObj::draw_after_image()
{
    if (!after_image_ || after_image_strength <= 0 || !(frame_flags & captured))
        return;
    const auto rect = after_image_rect(float(after_image_->tex_width), float(after_image_->tex_height),
                                       after_image_zoom, zoom_centre_x, zoom_centre_y);
    const auto alpha = static_cast<D3DCOLOR>(std::trunc(std::min(after_image_strength, 1.0f) * 255.0f));
    D3DTexture::Draw(after_image_.get(), rect.data(), nullptr, alpha << 24 | 0xFFFFFF, 0.0f);
    frame_flags &= ~captured;
}

} // namespace pellis
