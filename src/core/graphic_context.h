#pragma once
// The drawing context handed to every 2D draw node: where its units land on the screen, the
// filter and blend it wants, and the opacity its parents hand down.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>

namespace orvane::graphic {

struct context_t {
    // Maps the node's units to screen pixels; none stands for the identity.
    std::shared_ptr<const D3DXMATRIXA16> transform;
    std::uint32_t current_filter = 0; // the sampler-0 filter in force when made; 0 = not known
    std::uint32_t filter = 0;         // 1 POINT, 2 LINEAR, or higher as a node chose
    std::int32_t current_blend = -1;  // the blend preset in force; -1 = not known
    std::int32_t blend = -1;          // the preset wanted; -1 = keep the current one
    bool point = false;               // filter below 2
    double alpha = 1.0;
};

} // namespace orvane::graphic
