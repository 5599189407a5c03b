#include "battle/stratum/overlay_boxes.h"

#include "core/core.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_states.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::stratum::implement_t {

namespace {

constexpr std::size_t corners = 4;
constexpr DWORD box_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

} // namespace

base_box_t::base_box_t(source_ptr source, D3DCOLOR colour)
    : draw::node_t(priority_value, 1.0f),
      projection_(std::move(source), corners),
      colours_{scale_alpha(colour, 191), scale_alpha(colour, 64)}
{
    drawers_ = {std::make_shared<drawer_t>(priority_value, 0, true, *this),
                std::make_shared<drawer_t>(6, 1, false, *this)};
}

void base_box_t::attach(core::core_t& core, const std::shared_ptr<base_box_t>& self)
{
    core.draws.add(self);
    for (const auto& drawer : drawers_) {
        core.draws.add(drawer);
        core.advancers.add(drawer);
    }
}

void base_box_t::prepare(graphic::context_t&)
{
    const auto items = projection_.refresh();
    if (!items)
        return;
    vertices_.clear();
    indices_.clear();
    // 16-bit indices reach 65536 vertices: the quads past them are not drawn.
    const std::size_t kept = std::min(items->size(), std::size_t(std::numeric_limits<std::uint16_t>::max() + 1) / corners);
    for (std::size_t k = 0; k < kept; ++k) {
        for (std::size_t corner = 0; corner < corners; ++corner) {
            const D3DXVECTOR3& p = projection_.projected()[(*items)[k] * corners + corner];
            vertices_.push_back({p.x, p.y, p.z, 1.0f, colours_[0]});
        }
        const auto first = std::uint16_t(corners * k);
        indices_.insert(indices_.end(), {first, std::uint16_t(first + 1), std::uint16_t(first + 2),
                                         std::uint16_t(first + 2), std::uint16_t(first + 3), first});
    }
}

D3DCOLOR base_box_t::drawer_t::pulsed_colour() const
{
    const D3DCOLOR colour = owner_.colours_[colour_index];
    const double alpha = std::clamp(std::nearbyint(double(colour >> 24) * pulse), 0.0, 255.0);
    return (colour & 0x00FFFFFFu) | D3DCOLOR(alpha) << 24;
}

void base_box_t::drawer_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    phase += 2.0 * state.dt;
    pulse = std::fabs(std::cos(phase));
}

void base_box_t::drawer_t::draw(graphic::context_t&)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    std::vector<box_vertex_t>& vertices = owner_.vertices_;
    const std::vector<std::uint16_t>& indices = owner_.indices_;
    if (!device || indices.empty())
        return;
    const D3DCOLOR colour = pulsed_colour();
    for (box_vertex_t& vertex : vertices)
        vertex.colour = colour;
    graphic::state_stack_t states;
    states.unbind_texture(0);
    states.fvf(box_fvf);
    states.render_state(D3DRS_ALPHATESTENABLE, FALSE);
    states.render_state(D3DRS_ZWRITEENABLE, FALSE);
    states.render_state(D3DRS_ZENABLE, depth_test ? D3DZB_TRUE : D3DZB_FALSE);
    states.render_state(D3DRS_CULLMODE, D3DCULL_NONE);
    device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertices.size()), UINT(indices.size() / 3),
                                   indices.data(), D3DFMT_INDEX16, vertices.data(), sizeof(box_vertex_t));
}

} // namespace orvane::stratum::implement_t
