#pragma once
// Starts a node that lives on its own in a core: advanced every sub-step and kept by the core
// until it removes itself or the core goes.
#include "core/core.h"

#include <memory>

namespace orvane::Interface {

template <class T>
std::shared_ptr<T> start_node(core::core_t& core, std::shared_ptr<T> node)
{
    core.advancers.add(node);
    suicider::own(core.owned_nodes, node);
    return node;
}

} // namespace orvane::Interface
