#pragma once
#include "core/ptr_container.h"

#include <cstdint>

namespace orvane::render {

// Drawn in the 3D pass, the farthest (largest depth) first.
class node_t {
public:
    virtual ~node_t() = default;
    virtual void prepare() {}
    virtual void render() = 0;

    float depth = 0;

    static inline std::uint32_t order_counter = 0;
    static constexpr bool sorted = true;
    static bool order_before(const node_t& a, const node_t& b) { return a.depth > b.depth; }
};

using container_t = ptr_container::container_t<node_t>;

} // namespace orvane::render
