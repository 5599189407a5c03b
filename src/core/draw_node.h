#pragma once
#include "core/ptr_container.h"

#include <cstdint>

namespace orvane::graphic {
struct context_t; // the drawing context of the 2D pass
}

namespace orvane::draw {

using priority_id = std::int32_t;

// Drawn in the 2D pass: ascending priority, then the larger depth first, then the order of adding.
// Priorities below 0 are the 3D layer's back layer, 0 and above its front layer.
class node_t {
public:
    node_t() = default;
    node_t(priority_id priority, float depth) : priority_(priority), depth_(depth) {}
    virtual ~node_t() = default;
    virtual void prepare(graphic::context_t&) {}
    virtual void draw(graphic::context_t& context) = 0;

    priority_id priority() const { return priority_; }
    float depth() const { return depth_; }
    // Moves the draw order counter when either value changes, so containers re-sort.
    void set_priority(priority_id priority, float depth)
    {
        if (priority == priority_ && depth == depth_)
            return;
        ++order_counter;
        priority_ = priority;
        depth_ = depth;
    }

    static inline std::uint32_t order_counter = 0;
    static constexpr bool sorted = true;
    static bool order_before(const node_t& a, const node_t& b)
    {
        if (a.priority_ != b.priority_)
            return a.priority_ < b.priority_;
        return a.depth_ > b.depth_;
    }

private:
    priority_id priority_ = 0;
    float depth_ = 0;
};

using container_t = ptr_container::container_t<node_t>;

} // namespace orvane::draw
