#include "platform/d3dx/d3dx_quad_batch.h"

namespace orvane::platform::d3dx {

quad_batch_t::quad_batch_t(IDirect3DDevice9* device) : device_(device)
{
    indices_.reserve(std::size_t{quads_per_draw} * 6);
    for (UINT quad = 0; quad < quads_per_draw; ++quad) {
        const auto base = static_cast<std::uint16_t>(quad * 4);
        for (const std::uint16_t corner : {0, 1, 2, 2, 1, 3})
            indices_.push_back(static_cast<std::uint16_t>(base + corner));
    }
}

HRESULT quad_batch_t::add(IDirect3DBaseTexture9* texture, const screen_quad_t& q)
{
    HRESULT result = S_OK;
    if (texture != texture_ || vertices_.size() == std::size_t{quads_per_draw} * 4)
        result = flush();
    texture_ = texture;
    vertices_.push_back({q.left, q.top, 0.0f, 1.0f, q.colour, q.u0, q.v0});
    vertices_.push_back({q.right, q.top, 0.0f, 1.0f, q.colour, q.u1, q.v0});
    vertices_.push_back({q.left, q.bottom, 0.0f, 1.0f, q.colour, q.u0, q.v1});
    vertices_.push_back({q.right, q.bottom, 0.0f, 1.0f, q.colour, q.u1, q.v1});
    return result;
}

HRESULT quad_batch_t::flush()
{
    if (vertices_.empty())
        return S_OK;
    const auto corners = static_cast<UINT>(vertices_.size());
    device_->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    device_->SetTexture(0, texture_);
    const HRESULT result = device_->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, corners, corners / 2,
                                                           indices_.data(), D3DFMT_INDEX16, vertices_.data(),
                                                           sizeof(vertex_t));
    vertices_.clear();
    return result;
}

} // namespace orvane::platform::d3dx
