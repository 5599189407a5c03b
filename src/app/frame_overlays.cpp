#include "app/frame_overlays.h"

#include "app/dialog_mode.h"
#include "app/frame_parts.h"
#include "app/mouse_cursor.h"
#include "app/toplevel_draw.h"
#include "device/d3d/d3d_app.h"
#include "device/d3d/d3d_plane.h"

namespace orvane::app {

namespace {

void advance_overlays(double elapsed)
{
    d3d::update_planes(elapsed);
    if (const auto& advance = overlay_layers().advance_menus)
        advance(elapsed);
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

void draw_overlays(double elapsed)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        set_2d_states(*device);
    d3d::draw_overlay_planes();
    const auto& layers = overlay_layers();
    if (layers.draw_menus)
        layers.draw_menus();
    if (!(layers.toplevel_menu_open && layers.toplevel_menu_open()))
        draw_toplevel_list();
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
}

} // namespace orvane::app
