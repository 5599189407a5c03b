#pragma once
// Blob shadows: every actor's shadow quad of a frame batched into one indexed triangle list,
// drawn once per frame in the field's shadow pass.
#include "core/has_3d.h"
#include "device/d3d/draw/graphic_texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::core::ROUND_SHADOW {

struct vertex_t {
    float x, y, z;
    DWORD diffuse;
    float u, v;
};
static_assert(sizeof(vertex_t) == 24);

// Position, diffuse colour and one texture coordinate set.
inline constexpr DWORD vertex_format = D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1;

class shadow_t : public SHADOW::shadow_t {
public:
    explicit shadow_t(std::shared_ptr<graphic::texture_t> texture) : texture(std::move(texture)) {}

    // Appends one quad (corners in strip order), its triangles indexed `layers` times so that it
    // draws that many times over; false when the batch cannot index more vertices with 16 bits.
    bool add_quad(const vertex_t (&corners)[4], std::uint32_t layers = 1);
    // Draws the batch once per frame number, then empties it.
    void draw(const render::params_t& params) override;

    std::vector<vertex_t> vertices;
    std::vector<std::uint16_t> indices;
    std::shared_ptr<graphic::texture_t> texture;
    std::uint32_t colour = 0xFFFFFFFF;
    std::int64_t last_frame = -1;
    // Moves with every draw; -1 before the first. Appenders compare it to add once a drawing.
    std::int32_t draw_count = -1;
};

} // namespace orvane::core::ROUND_SHADOW
