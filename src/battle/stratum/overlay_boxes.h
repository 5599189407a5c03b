#pragma once
// A set of filled quads over the floor (one per marked cell), drawn as screen-space triangles
// by two draw nodes, one that walls hide and a fainter one seen through them, each pulsing.
#include "battle/stratum/overlay_projection.h"
#include "core/advancer.h"
#include "core/draw_node.h"

#include <array>
#include <memory>

namespace orvane::stratum::implement_t {

// A pre-transformed vertex with its colour (20 bytes).
struct box_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
};
static_assert(sizeof(box_vertex_t) == 20);

class base_box_t : public draw::node_t {
public:
    class drawer_t;
    static constexpr draw::priority_id priority_value = draw::priority_id(0x80000003u);

    // Quads of four corners each, in the colour.
    base_box_t(source_ptr source, D3DCOLOR colour);
    base_box_t(const base_box_t&) = delete;
    base_box_t& operator=(const base_box_t&) = delete;

    // Adds the set (for its projection) and its drawers to the core's draw container, and the
    // drawers to its advance container.
    void attach(core::core_t& core, const std::shared_ptr<base_box_t>& self);

    // Projects and culls once the camera has moved: the quads on screen become screen
    // vertices and two triangles each in the index list.
    void prepare(graphic::context_t& context) override;
    void draw(graphic::context_t&) override {}

    const std::vector<box_vertex_t>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const std::array<D3DCOLOR, 2>& colours() const { return colours_; }
    const std::array<std::shared_ptr<drawer_t>, 2>& drawers() const { return drawers_; }

private:
    source_projection_t projection_;
    std::array<D3DCOLOR, 2> colours_;
    std::vector<box_vertex_t> vertices_;
    std::vector<std::uint16_t> indices_;
    std::array<std::shared_ptr<drawer_t>, 2> drawers_;
};

class base_box_t::drawer_t : public draw::node_t, public advancer::node_t {
public:
    drawer_t(draw::priority_id priority, std::size_t colour_index, bool depth_test, base_box_t& owner)
        : draw::node_t(priority, 1.0f), colour_index(colour_index), depth_test(depth_test), owner_(owner)
    {
    }
    // The kept quads in the drawer's colour, its alpha scaled by the pulse.
    void draw(graphic::context_t& context) override;
    // While running: phase += 2 × elapsed seconds, pulse = |cos(phase)|.
    void advance(const advancer::state_t& state) override;

    // The drawer's colour after the pulse.
    D3DCOLOR pulsed_colour() const;

    const std::size_t colour_index;
    const bool depth_test;
    double phase = 0;
    double pulse = 1.0;

private:
    base_box_t& owner_;
};

} // namespace orvane::stratum::implement_t
