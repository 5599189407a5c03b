#include "device/d3d/passes/render_pass_3d.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/passes/field_view.h"
#include "foundation/settings/settings.h"

#include <cmath>
#include <optional>

namespace orvane::core {
namespace {

render::camera_info_t& camera_record()
{
    static render::camera_info_t record;
    return record;
}

// The camera the device was last given, with its view directions and the combined matrix.
void update_camera_info()
{
    const D3DApp* app = D3D_GetApp();
    if (!app)
        return;
    render::camera_info_t& info = camera_record();
    ++info.serial;
    info.eye = app->eye;
    info.look_at = app->look_at;
    const D3DXVECTOR3 direction = app->look_at - app->eye;
    const graphic::orbit_t orbit = graphic::orbit_of(direction.x, direction.y, direction.z);
    info.distance = orbit.distance;
    info.yaw = orbit.yaw;
    info.pitch = orbit.pitch;
    D3DXVec3Normalize(&info.forward, &direction);
    D3DXVec3Cross(&info.right, &app->up, &info.forward);
    D3DXVec3Normalize(&info.right, &info.right);
    D3DXVec3Cross(&info.up, &info.forward, &info.right);
    info.viewport = app->viewport;
    D3DXMatrixMultiply(&info.view_projection, &app->view, &app->projection);
}

// The whole back buffer, fixed at the first field drawn.
const RECT& field_screen()
{
    static const RECT screen = [] {
        const D3DApp* app = D3D_GetApp();
        if (app && app->device)
            return RECT{0, 0, LONG(app->present_params.BackBufferWidth), LONG(app->present_params.BackBufferHeight)};
        return RECT{0, 0, 1280, 720};
    }();
    return screen;
}

void set_render_state(D3DRENDERSTATETYPE state, DWORD value)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->SetRenderState(state, value);
}

void apply_blend_ex(int preset)
{
    graphic::blend_ex_preset(preset)->apply();
}

void identity_world()
{
    graphic::set_world_transform(*graphic::identity_matrix());
}

render::params_t pass_params(const has_3d_implement_t& layer, std::int32_t pass)
{
    return {&camera_record(), pass, layer.render_frame, layer.fog_on, false};
}

void render_walk(has_3d_implement_t& layer, std::int32_t pass)
{
    layer.renders.sort_if_needed();
    const render::params_t params = pass_params(layer, pass);
    layer.renders.for_each([&](render::node_t& node) { node.render(params); });
}

void render_group(has_3d_implement_t& layer, int preset, std::int32_t pass, int effect_group)
{
    apply_blend_ex(preset);
    identity_world();
    render_walk(layer, pass);
    effect_port().draw_effect_layer(effect_group, -1);
}

// Blob shadows darken what lies under them; expired batches leave the list.
void shadow_pass(has_3d_implement_t& layer, const render::params_t& params)
{
    graphic::state_stack_t states;
    states.keep_blend_ex(false);
    apply_blend_ex(3);
    graphic::apply_blend(6);
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    states.render_state(D3DRS_ALPHATESTENABLE, FALSE);
    states.render_state(D3DRS_ZFUNC, DWORD(D3DCMP_LESSEQUAL));
    states.render_state(D3DRS_ZENABLE, TRUE);
    states.render_state(D3DRS_ZWRITEENABLE, FALSE);
    std::erase_if(layer.shadows, [&](const std::weak_ptr<SHADOW::shadow_t>& entry) {
        const std::shared_ptr<SHADOW::shadow_t> shadow = entry.lock();
        if (shadow)
            shadow->draw(params);
        return !shadow;
    });
}

// The field's back part: shadows, opaque nodes with effect group 0, then the back 2D layer.
void back_stage(has_3d_implement_t& layer)
{
    graphic::state_stack_t states;
    states.keep_blend_ex(false);
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    if (!layer.shadows.empty())
        shadow_pass(layer, pass_params(layer, 0));
    apply_blend_ex(1);
    set_render_state(D3DRS_ALPHABLENDENABLE, FALSE);
    identity_world();
    render_walk(layer, 1);
    effect_port().draw_effect_layer(0, -1);
    set_render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    if (layer.field_map_layers)
        layer.field_map_layers(has_3d_t::back);
}

void field_stage(has_3d_implement_t& layer, int stage)
{
    pass_3d_scope pass;
    graphic::transform_keeper_t world(D3DTS_WORLD);
    switch (stage) {
    case 1:
    case 5:
        if (stage == layer.back_layer_code)
            back_stage(layer);
        break;
    case 6: {
        graphic::blend_ex_keeper_t blend;
        apply_blend_ex(5);
        render_walk(layer, 2);
        break;
    }
    case 9: {
        graphic::blend_ex_keeper_t blend;
        render_group(layer, 1, 4, 2);
        break;
    }
    case 13: {
        graphic::blend_ex_keeper_t blend;
        render_group(layer, 2, 5, 5);
        break;
    }
    case 14: {
        graphic::blend_ex_keeper_t blend;
        render_group(layer, 3, 3, 6);
        break;
    }
    case 15: {
        graphic::blend_ex_keeper_t blend;
        apply_blend_ex(1);
        render_walk(layer, 6);
        render_walk(layer, 7);
        break;
    }
    default:
        break;
    }
}

// Without a field map the layer draws its passes in the field's order itself.
void own_sequence(has_3d_implement_t& layer, const layer_callback_t& layers)
{
    graphic::transform_keeper_t world(D3DTS_WORLD);
    graphic::blend_ex_keeper_t blend;
    {
        graphic::state_stack_t states;
        states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
        states.render_state(D3DRS_ZFUNC, DWORD(D3DCMP_LESSEQUAL));
        states.render_state(D3DRS_ZENABLE, TRUE);
        states.render_state(D3DRS_ZWRITEENABLE, FALSE);
        states.render_state(D3DRS_ALPHATESTENABLE, FALSE);
        states.render_state(D3DRS_FOGENABLE, layer.fog_on ? TRUE : FALSE);
        render_walk(layer, 0);
    }
    set_render_state(D3DRS_ALPHABLENDENABLE, FALSE);
    render_group(layer, 1, 1, 0);
    set_render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    if (layers)
        layers(has_3d_t::back);
    apply_blend_ex(5);
    identity_world();
    render_walk(layer, 2);
    render_group(layer, 3, 3, 6);
    render_group(layer, 1, 4, 2);
    render_group(layer, 2, 5, 5);
    apply_blend_ex(1);
    identity_world();
    render_walk(layer, 6);
    render_walk(layer, 7);
}

// Effect group 8 over everything, unlit and without depth.
void final_overlay()
{
    graphic::state_stack_t states;
    const std::pair<D3DRENDERSTATETYPE, DWORD> overlay_states[] = {
        {D3DRS_ALPHATESTENABLE, FALSE}, {D3DRS_ALPHABLENDENABLE, TRUE}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
        {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}, {D3DRS_FOGENABLE, FALSE}, {D3DRS_LIGHTING, FALSE},
        {D3DRS_SPECULARENABLE, FALSE}, {D3DRS_ZENABLE, FALSE}, {D3DRS_ZWRITEENABLE, FALSE}};
    for (const auto& [state, value] : overlay_states)
        states.render_state(state, value);
    identity_world();
    effect_port().draw_effect_layer(8, -1);
}

class d3d_layer3d_port_t final : public layer3d_device_port_t {
public:
    void build_view(const SFieldSetting& live) override { ApplyFieldCamera(live); }

    void set_projection(const SFieldSetting& live) override
    {
        using graphic::_FLDPERS;
        const _FLDPERS& p = live.perspective;
        D3D_SetPerspective(p[_FLDPERS::fov], p[_FLDPERS::aspect], p[_FLDPERS::near_z], p[_FLDPERS::far_z]);
        identity_world();
        const D3DVIEWPORT9 viewport = graphic::default_viewport();
        D3D_SetViewport(&viewport);
    }

    void field_stage(has_3d_implement_t& layer, int stage) override { core::field_stage(layer, stage); }
};

} // namespace

void render_3d_pass(has_3d_implement_t& layer, const prepare_callback_t& prepare, const layer_callback_t& layers)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    pass_3d_scope pass;
    graphic::states_3d_t states(settings.texture_filter_min, settings.texture_filter_mag);
    graphic::blend_ex_keeper_t blend;

    SFieldSetting& live = layer.field.live;
    layer.apply_camera();
    ApplyFieldLights(live);
    device->SetRenderState(D3DRS_SPECULARENABLE, live.specular ? TRUE : FALSE);
    apply_field_ambient_and_fog(live);
    update_camera_info();

    ++layer.render_frame;
    const render::camera_info_t* camera = &camera_record();
    layer.renders.for_each([camera](render::node_t& node) { node.prepare(camera); });

    if (prepare)
        prepare();
    DWORD fog = 0;
    layer.fog_on = SUCCEEDED(device->GetRenderState(D3DRS_FOGENABLE, &fog)) && fog != 0;
    effect_port_t& effects = effect_port();
    effects.refresh_effect_view();
    effects.apply_effect_lights();

    if (layer.field_map) {
        layer.field_map_layers = layers;
        scene_port().draw_field_map(*layer.field_map, live, field_screen());
    } else {
        own_sequence(layer, layers);
    }
    if (layers)
        layers(has_3d_t::front);
    final_overlay();

    effects.mark_effect_view_stale();
    states.end();
    blend.end();
}

const render::camera_info_t& camera_info()
{
    return camera_record();
}

void install_d3d_layer3d_port()
{
    static d3d_layer3d_port_t port;
    install_layer3d_device_port(&port);
}

} // namespace orvane::core
