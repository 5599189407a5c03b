#include "effect/stage/stage_models.h"

#include "core/layer3d_ports.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "scene/field/field_frame.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/model.h"

namespace orvane::effect {

namespace {

// The sample floor's light: from azimuth 45 and elevation -60 degrees, warm white, with its
// ambient 64 64 72.
constexpr D3DVECTOR stage_light_direction{0.35355339f, -0.8660254f, 0.35355339f};
constexpr D3DCOLORVALUE stage_light_colour{1.0f, 240.0f / 255.0f, 220.0f / 255.0f, 1.0f};
constexpr DWORD stage_ambient = 0xFF404048;

// What the scene pass and its subset draws set, put back after it.
constexpr D3DRENDERSTATETYPE pass_states[] = {
    D3DRS_CULLMODE,      D3DRS_ZWRITEENABLE,   D3DRS_ZFUNC,          D3DRS_ALPHABLENDENABLE,
    D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC,     D3DRS_ALPHAREF,       D3DRS_SRCBLEND,       D3DRS_DESTBLEND,
    D3DRS_FOGENABLE,     D3DRS_FOGCOLOR,        D3DRS_SPECULARENABLE, D3DRS_SHADEMODE,      D3DRS_STENCILENABLE,
    D3DRS_DEPTHBIAS};
constexpr D3DSAMPLERSTATETYPE pass_samplers[] = {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MAXANISOTROPY,
                                                 D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV};

void light_the_models(graphic::state_stack_t& states, IDirect3DDevice9& device)
{
    states.keep_light(0);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = light.Specular = stage_light_colour;
    light.Ambient = {0.1f * stage_light_colour.r, 0.1f * stage_light_colour.g, 0.1f * stage_light_colour.b, 0.1f};
    light.Direction = stage_light_direction;
    device.SetLight(0, &light);
    device.LightEnable(0, TRUE);
    states.render_state(D3DRS_LIGHTING, TRUE);
    states.render_state(D3DRS_AMBIENT, stage_ambient);
}

} // namespace

void update_stage_models(double elapsed)
{
    core::scene_port().update_models(elapsed);
}

void draw_stage_models()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || scene::model_layer().registry.empty())
        return;
    const graphic::transform_keeper_t world(D3DTS_WORLD);
    graphic::state_stack_t states;
    for (const D3DRENDERSTATETYPE state : pass_states)
        states.render_state(state, nullptr);
    for (DWORD sampler = 0; sampler < 2; ++sampler)
        for (const D3DSAMPLERSTATETYPE type : pass_samplers)
            states.sampler_state(sampler, type, nullptr);
    states.unbind_texture(0);
    states.unbind_texture(1);
    states.render_state(D3DRS_ZENABLE, D3DZB_TRUE);
    states.keep_blend_ex(true);
    light_the_models(states, *device);
    for (const auto& [stage, type, value] : scene::field_texture_stages)
        states.stage_state(stage, type, value);
    scene::DrawFieldScene(nullptr);
    states.end();
}

} // namespace orvane::effect
