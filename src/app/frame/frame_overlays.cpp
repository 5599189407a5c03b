#include "app/frame/frame_overlays.h"

#include "app/window/dialog_mode.h"
#include "app/frame/frame_parts.h"
#include "app/frame/frame_rate.h"
#include "app/cursor/mouse_cursor.h"
#include "app/frame/status_overlay.h"
#include "app/frame/toplevel_draw.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/format_names.h"
#include "foundation/types/installed_part.h"
#include "platform/dinput/input_devices.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>

namespace orvane::app {

namespace {

// The face of the status overlay.
constexpr char overlay_face[] = "ＭＳ ゴシック";

void advance_overlays(double elapsed)
{
    const auto& layers = overlay_layers();
    run_if(layers.advance_sprites, elapsed);
    d3d::update_planes(elapsed);
    run_if(layers.advance_scenario_menus, elapsed);
    run_if(layers.advance_menus, elapsed);
}

// The states every overlay draws in: point sampling, no depth, no fog, alpha blending.
void set_2d_states(IDirect3DDevice9& device)
{
    device.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device.SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device.SetRenderState(D3DRS_ZENABLE, FALSE);
    device.SetRenderState(D3DRS_FOGENABLE, FALSE);
    device.SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void draw_overlays(double)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        set_2d_states(*device);
    d3d::draw_overlay_planes();
    const auto& layers = overlay_layers();
    run_if(layers.draw_scenario_menus);
    run_if(layers.draw_menus);
    if (!ask_or(layers.toplevel_menu_open, false))
        draw_toplevel_list();
}

// What the overlay shows of the frame rate, the device, the display and the mouse.
status_overlay_facts_t status_facts()
{
    status_overlay_facts_t facts;
    const frame_rate_t& rate = frame_rate();
    facts.fps_last_count = rate.last_count;
    facts.fps_last_period = rate.last_period;
    facts.recording = platform::dinput::scroll_lock_toggled();
    if (D3DApp* app = D3D_GetApp()) {
        const D3DPRESENT_PARAMETERS& params = app->present_params;
        facts.screen_width = int(params.BackBufferWidth);
        facts.screen_height = int(params.BackBufferHeight);
        facts.full_screen = !params.Windowed;
        facts.depth_format = D3D_GetFormatName(params.AutoDepthStencilFormat);
        D3DDISPLAYMODE mode{};
        if (app->direct3d && SUCCEEDED(app->direct3d->GetAdapterDisplayMode(app->adapter, &mode))) {
            facts.refresh_rate = mode.RefreshRate;
            facts.display_format = D3D_GetFormatName(mode.Format);
        }
    }
    const auto mouse = platform::dinput::pointer_position();
    facts.mouse_x = mouse.x;
    facts.mouse_y = mouse.y;
    const core::view_rect_t& view = core::view_rect();
    facts.screen_rect = {view.left, view.top, view.right, view.bottom};
    static const std::string face = platform::text::utf8_to_cp932(overlay_face);
    std::memcpy(facts.default_font.lfFaceName, face.data(), std::min(face.size(), sizeof facts.default_font.lfFaceName - 1));
    facts.default_font.lfCharSet = SHIFTJIS_CHARSET;
    return facts;
}

void draw_status()
{
    if (status_overlay_on)
        draw_status_overlay(status_facts());
}

void draw_cursor(double elapsed)
{
    update_cursor(elapsed);
    run_cursor_glide(elapsed);
    draw_software_cursor(dialog_mode != 0);
}

} // namespace

overlay_layers_t& overlay_layers()
{
    static overlay_layers_t layers;
    return layers;
}

void install_overlay_frame_parts()
{
    auto& parts = frame_parts();
    parts.advance_overlays = advance_overlays;
    parts.draw_overlays = draw_overlays;
    parts.draw_status_overlay = draw_status;
    parts.draw_cursor = draw_cursor;
}

} // namespace orvane::app
