#pragma once
#include "core/inputter.h"
#include "core/ptr_container.h"

#include <cstdint>

namespace orvane::advancer {

// Updated every sub-step of its core, in ascending priority.
class node_t {
public:
    virtual ~node_t() = default;
    virtual void advance(const state_t& state) = 0;

    std::int32_t priority = 0;

    static inline std::uint32_t order_counter = 0;
    static constexpr bool sorted = true;
    static bool order_before(const node_t& a, const node_t& b) { return a.priority < b.priority; }
};

using container_t = ptr_container::container_t<node_t>;

} // namespace orvane::advancer
