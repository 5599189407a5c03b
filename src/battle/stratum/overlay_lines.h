#pragma once
// A set of lines over the floor (cell edges, or closed cell outlines), drawn with the device's
// line object by two draw nodes: a brighter one that walls hide and a faint one seen through
// them.
#include "battle/stratum/overlay_projection.h"
#include "core/draw_node.h"
#include "device/d3d/app/device_line.h"

#include <array>
#include <memory>

namespace orvane::stratum::implement_t {

class base_line_t : public draw::node_t {
public:
    class drawer_t;

    // Items of per_item vertices (2 a segment, 5 a closed square) in the colour; the lines are
    // the display scale times width_factor wide. The drawers' priorities come from the base.
    base_line_t(source_ptr source, std::size_t per_item, D3DCOLOR colour, draw::priority_id base_priority,
                float width_factor);
    ~base_line_t() override;
    base_line_t(const base_line_t&) = delete;
    base_line_t& operator=(const base_line_t&) = delete;

    // Adds the set (for its projection) and its drawers to the core's draw container.
    void attach(core::core_t& core, const std::shared_ptr<base_line_t>& self);

    // Projects and culls once the camera has moved.
    void prepare(graphic::context_t& context) override;
    void draw(graphic::context_t&) override {}

    // The world vertices of the items with a vertex on screen, per_item each.
    const vertex_list& visible() const { return visible_; }
    D3DCOLOR colour() const { return colour_; }
    ID3DXLine* line() const { return line_.get(); }
    const std::array<std::shared_ptr<drawer_t>, 2>& drawers() const { return drawers_; }

private:
    source_projection_t projection_;
    D3DCOLOR colour_;
    graphic::device_line_t line_;
    vertex_list visible_;
    std::array<std::shared_ptr<drawer_t>, 2> drawers_;
};

class base_line_t::drawer_t : public draw::node_t {
public:
    drawer_t(draw::priority_id priority, D3DCOLOR colour, bool depth_test, const base_line_t& owner)
        : draw::node_t(priority, 1.0f), colour(colour), depth_test(depth_test), owner_(owner)
    {
    }
    // The visible items, in runs of the item size, under the camera's combined matrix.
    void draw(graphic::context_t& context) override;

    const D3DCOLOR colour;
    const bool depth_test;

private:
    const base_line_t& owner_;
};

} // namespace orvane::stratum::implement_t
