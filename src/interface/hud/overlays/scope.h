#pragma once
// The scope: a dark vignette over the view with a clear hole a little above its middle, in five
// sizes. It stays while one of its holders lives, fading in and out over a third of a second;
// while the camera does not follow the focus actor the hole goes after that actor on screen.
#include "core/advancer.h"
#include "core/draw_node.h"
#include "core/suicider.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class D3DTexture;

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class actor_stage_t;

class scope_t : public suicider::node_t, public draw::node_t, public advancer::node_t {
public:
    static constexpr draw::priority_id scope_priority = 0x7fff8004;
    static constexpr DWORD vertex_format = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
    static constexpr D3DCOLOR shade = 0x60000000;
    static constexpr double fade_rate = 3.0;

    struct vertex_t {
        float x, y, z, rhw;
        D3DCOLOR diffuse;
        float u, v;
    };
    static_assert(sizeof(vertex_t) == 28);
    using grid_t = std::array<vertex_t, 16>;
    // Nine quads of two triangles over the 4 x 4 grid.
    static const std::array<std::uint16_t, 54>& indices();

    // The hole of a level (clamped to 0..4) at the view scale: where its centre sits as
    // fractions of the view, and its half extents in window pixels.
    struct hole_size_t {
        float anchor_x, anchor_y, radius_x, radius_y;
    };
    static hole_size_t size_of(int level, double view_scale);

    // Registered in the core's draw and advance containers and kept alive by the core.
    static std::shared_ptr<scope_t> make(core::core_t& core, actor_stage_t* stage, int level, bool shown);
    scope_t(core::core_t& core, actor_stage_t* stage, int level, bool shown);

    // The grid's corners for the hole moved by (ox, oy) window pixels.
    void build_geometry(grid_t& grid, float ox, float oy) const;
    // The grid this frame: the hole at its anchor, or after the focus actor while the camera
    // does not follow it and until the camera has caught up.
    grid_t& placed_grid();
    void draw(graphic::context_t& context) override;
    void advance(const advancer::state_t& state) override;

    core::core_t* core;
    actor_stage_t* stage; // the camera focus's owner
    std::shared_ptr<D3DTexture> hole;
    grid_t vertices{};
    std::unique_ptr<grid_t> shifted;
    float radius_x = 0, radius_y = 0;
    float anchor_x = 0.5f, anchor_y = 0.5f;
    double opacity;
    std::vector<std::weak_ptr<void>> holders;
    int level;

private:
    bool load_hole();
    bool hole_missing_ = false;
};

} // namespace orvane::Interface
