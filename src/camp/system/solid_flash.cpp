#include "camp/system/solid_flash.h"

#include "camp/system/camp_system.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/draw/screen_vertex.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane::camp {

namespace {

constexpr float layout_width = 1280.0f, layout_height = 720.0f;

} // namespace

solid_flash_t::solid_flash_t(const std::shared_ptr<solid_flash_t>& self, system_t& system)
{
    system.advancers.add(std::shared_ptr<advancer::node_t>(self));
    suicider::own(system.owned_nodes, self);
}

void solid_flash_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.advance_dt;
    if (elapsed >= duration)
        suicide();
}

D3DCOLOR solid_flash_t::current_colour() const
{
    const double share = duration > 0.0 ? 1.0 - elapsed / duration : 0.0;
    const double alpha = std::trunc(double(colour >> 24) * share);
    return D3DCOLOR(std::clamp(alpha, 0.0, 255.0)) << 24 | (colour & 0x00FFFFFF);
}

void solid_flash_t::draw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    // The layout's picture as the letterbox shows it.
    const core::view_rect_t& view = core::view_rect();
    const float scale = float(core::view_scale());
    const float left = float(view.left), top = float(view.top);
    const float right = left + layout_width * scale, bottom = top + layout_height * scale;
    const D3DCOLOR shade = current_colour();
    const std::array<CVertex, 4> corners = {{{left, top, 1.0f, 1.0f, shade},
                                             {right, top, 1.0f, 1.0f, shade},
                                             {right, bottom, 1.0f, 1.0f, shade},
                                             {left, bottom, 1.0f, 1.0f, shade}}};
    graphic::states_2d_t states;
    device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, corners.data(), sizeof(CVertex));
}

} // namespace orvane::camp
