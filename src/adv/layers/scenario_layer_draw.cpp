// The scenario scene's drawing: what lies below the scenario, then its layers by priority,
// then the curtains over the borders of the screen rectangle.
#include "adv/layers/layer_draw_steps.h"
#include "adv/layers/scenario_layers.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "app/process/process.h"
#include "core/layer3d_ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"

#include <algorithm>
#include <cmath>

namespace orvane::adv {

namespace {

// The scenario's effects group, drawn under that group's states with the scenario's draw mask.
constexpr int scenario_effect_group = 5;

D3DVIEWPORT9 whole_back_buffer()
{
    const D3DPRESENT_PARAMETERS& params = D3D_GetApp()->present_params;
    return {0, 0, params.BackBufferWidth, params.BackBufferHeight, 0.0f, 1.0f};
}

// The first drawn process below the scenario draws the scene's background; without one the
// screen rectangle takes the background colour.
void draw_background(IDirect3DDevice9* device, double scale)
{
    const std::vector<CProcess*>& stack = CProcess::process_stack();
    for (auto process = stack.rbegin(); process != stack.rend(); ++process) {
        if ((*process)->is_named("Script") || (*process)->is_named("SystemMenu") || !(*process)->draw_enabled)
            continue;
        (*process)->Draw();
        return;
    }
    const core::view_rect_t& screen = core::view_rect();
    const D3DVIEWPORT9 viewport{DWORD(screen.left * scale), DWORD(screen.top * scale),
                                DWORD((screen.right - screen.left) * scale), DWORD((screen.bottom - screen.top) * scale),
                                0.0f, 1.0f};
    if (viewport.Width && viewport.Height) {
        D3D_SetViewport(&viewport);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, scenario_state().backgroundColor, 1.0f, 0);
    }
}

void set_layer_states(IDirect3DDevice9* device)
{
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    SetTextureTimesDiffuse(device);
}

void fill(float left, float top, float right, float bottom, D3DCOLOR colour)
{
    const float rect[4] = {left, top, right, bottom};
    D3D_ColorFill(rect, colour);
}

// The black bars over the borders outside the screen rectangle, opening or closing.
void draw_curtains(const D3DVIEWPORT9& whole)
{
    const scenario_state_t& state = scenario_state();
    if (state.curtainSeconds == 0 && !state.curtainClosing)
        return;
    const double t = state.curtainSeconds;
    const double k = std::clamp(state.curtainClosing ? 1 - 2 * t : 2 * t, 0.0, 1.0);
    const D3DCOLOR colour = D3DCOLOR(std::floor(k * 255)) << 24;
    const float f = float(std::min(2 * k, 1.0));
    IDirect3DDevice9* device = D3D_GetDevice();
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    const core::view_rect_t& screen = core::view_rect();
    const float width = float(whole.Width), height = float(whole.Height);
    if (screen.left > 0) {
        fill(0, 0, float(screen.left) * f, height, colour);
        fill(width - (width - float(screen.right)) * f, 0, width, height, colour);
    } else if (screen.top > 0) {
        fill(0, 0, width, float(screen.top) * f, colour);
        fill(0, height - (height - float(screen.bottom)) * f, width, height, colour);
    }
}

} // namespace

void draw_effects_added(IDirect3DDevice9* device, int group, std::int32_t mask)
{
    core::effect_port_t& effects = core::effect_port();
    effects.refresh_effect_view();
    effects.apply_effect_lights();
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    effects.draw_effect_layer(group, mask);
}

void SetTextureTimesDiffuse(IDirect3DDevice9* device)
{
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
}

void DrawLayers(double scale)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    const D3DVIEWPORT9 whole = whole_back_buffer();
    D3D_SetViewport(&whole);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    draw_background(device, scale);
    D3D_SetViewport(&whole);
    set_layer_states(device);
    SortLayers();
    for (layer_entry_t& entry : layer_list()) {
        if (entry.plane && DrawMosaic(*entry.plane))
            continue;
        if (entry.plane && entry.transition.ruleTexture)
            DrawRuleLayer(entry, device);
        else if (entry.plane)
            entry.plane->Draw(true);
        else if (entry.sprite && entry.sprite->sprite().visible())
            entry.sprite->sprite().draw();
    }
    draw_effects_added(device, scenario_effect_group, std::int32_t(scenario_effect_bit));
    if (const std::function<void()>& overlay = scenario_overlay_draw())
        overlay();
    draw_curtains(whole);
}

std::function<void()>& scenario_overlay_draw()
{
    static std::function<void()> overlay;
    return overlay;
}

} // namespace orvane::adv
