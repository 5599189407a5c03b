#pragma once
// The drawing context handed to every 2D draw node: where its units land on the screen and the
// opacity its parents hand down.
#include "platform/d3dx/d3dx_math.h"

#include <memory>

namespace orvane::graphic {

struct context_t {
    // Maps the node's units to screen pixels; none stands for the identity.
    std::shared_ptr<const D3DXMATRIXA16> transform;
    double alpha = 1.0;
};

} // namespace orvane::graphic
