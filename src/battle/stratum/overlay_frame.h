#pragma once
// The frame around an area of the floor: three textured quads, a dark one at the floor and two
// lighter ones above it, drawn by a node that walls hide and one seen through them.
#include "battle/stratum/grid.h"
#include "core/draw_node.h"
#include "device/d3d/draw/graphic_texture.h"
#include "device/d3d/passes/round_shadow.h"

#include <array>
#include <memory>

namespace orvane::stratum::implement_t {

// A world-space vertex with its colour and texture coordinates, as the blob shadows draw.
using frame_vertex_t = core::ROUND_SHADOW::vertex_t;

inline constexpr const char* frame_image_name = "battle\\waku02b";

class grid_enclosed_t {
public:
    class lo_t;
    class hi_t;

    // Loads the frame image; without it the frame is not drawn, and one line is logged.
    explicit grid_enclosed_t(const cell_box& area);
    grid_enclosed_t(const grid_enclosed_t&) = delete;
    grid_enclosed_t& operator=(const grid_enclosed_t&) = delete;

    // Adds the two nodes to the core's draw container, when the image was loaded.
    void attach(core::core_t& core, const std::shared_ptr<grid_enclosed_t>& self);

    D3DTexture* texture() const { return texture_.get(); }
    const std::array<frame_vertex_t, 12>& vertices() const { return vertices_; }
    const std::shared_ptr<lo_t>& lo() const { return lo_; }
    const std::shared_ptr<hi_t>& hi() const { return hi_; }

private:
    graphic::texture_holder_t texture_;
    std::array<frame_vertex_t, 12> vertices_{};
    std::shared_ptr<lo_t> lo_;
    std::shared_ptr<hi_t> hi_;
};

// The floor layer and the lower upper layer, depth-tested: first what is opaque enough with
// depth writes, then the rest without.
class grid_enclosed_t::lo_t : public draw::node_t {
public:
    explicit lo_t(const grid_enclosed_t& owner) : draw::node_t(draw::priority_id(0x8000000Du), 1.0f), owner_(owner) {}
    void draw(graphic::context_t& context) override;

private:
    const grid_enclosed_t& owner_;
};

// The faint upper layer, seen through walls.
class grid_enclosed_t::hi_t : public draw::node_t {
public:
    explicit hi_t(const grid_enclosed_t& owner) : draw::node_t(16, 1.0f), owner_(owner) {}
    void draw(graphic::context_t& context) override;

private:
    const grid_enclosed_t& owner_;
};

} // namespace orvane::stratum::implement_t
