#include "device/d3d/passes/round_shadow.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"

namespace orvane::core::ROUND_SHADOW {

bool shadow_t::add_quad(const vertex_t (&corners)[4], std::uint32_t layers)
{
    const std::size_t first = vertices.size();
    if (first + 4 > 0x10000)
        return false;
    vertices.insert(vertices.end(), corners, corners + 4);
    const auto index = [first](std::size_t corner) { return std::uint16_t(first + corner); };
    for (std::uint32_t layer = 0; layer < layers; ++layer)
        indices.insert(indices.end(), {index(0), index(1), index(2), index(2), index(1), index(3)});
    return true;
}

void shadow_t::draw(const render::params_t& params)
{
    ++draw_count;
    if (indices.empty() || std::int64_t(params.frame) == last_frame)
        return;
    last_frame = params.frame;
    if (IDirect3DDevice9* device = D3D_GetDevice()) {
        graphic::state_stack_t states;
        states.sampler_state(0, D3DSAMP_MIPFILTER, DWORD(D3DTEXF_NONE));
        graphic::transform_keeper_t world(D3DTS_WORLD);
        graphic::fvf_keeper_t fvf;
        device->SetFVF(vertex_format);
        graphic::texture_guard_t stage0(0, texture.get());
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertices.size()), UINT(indices.size() / 3),
                                       indices.data(), D3DFMT_INDEX16, vertices.data(), sizeof(vertex_t));
    }
    vertices.clear();
    indices.clear();
}

} // namespace orvane::core::ROUND_SHADOW
