#pragma once
// Sprite-like drawing: textured screen quads gathered and drawn with one call per run of the
// same texture, under whatever states the device has when the run is drawn.
#include "platform/d3d9/device.h"

#include <cstdint>
#include <vector>

namespace orvane::platform::d3dx {

struct screen_quad_t {
    float left, top, right, bottom; // screen pixels
    float u0, v0, u1, v1;           // texture coordinates of the top-left and bottom-right corners
    D3DCOLOR colour;
};

class quad_batch_t {
public:
    explicit quad_batch_t(IDirect3DDevice9* device);
    quad_batch_t(const quad_batch_t&) = delete;
    quad_batch_t& operator=(const quad_batch_t&) = delete;

    // Quads of another texture than the gathered ones draw the gathered ones first.
    HRESULT add(IDirect3DBaseTexture9* texture, const screen_quad_t& quad);
    // Draws the gathered quads; call it before changing states they should be drawn with.
    HRESULT flush();

    static constexpr UINT quads_per_draw = 0x10000 / 4; // 16-bit indices

private:
    struct vertex_t {
        float x, y, z, rhw;
        D3DCOLOR colour;
        float u, v;
    };

    IDirect3DDevice9* device_;
    IDirect3DBaseTexture9* texture_ = nullptr;
    std::vector<vertex_t> vertices_;
    std::vector<std::uint16_t> indices_; // two triangles per quad, for the most quads of one draw
};

} // namespace orvane::platform::d3dx
