#pragma once
#include <memory>
#include <utility>
#include <vector>

// Nodes that live on their own: a core owns them and they end their own life at a safe point.
namespace orvane::suicider {

class node_t;

// A core's owned nodes: the node part and the pointer that keeps the node's object alive.
using owned_nodes_t = std::vector<std::pair<node_t*, std::shared_ptr<void>>>;

class node_t {
public:
    node_t() = default;
    node_t(const node_t&) = delete;
    node_t& operator=(const node_t&) = delete;
    virtual ~node_t() = default;

    // Leaves the owner (telling on_suicide(false)); false when the node had no owner. The node
    // may be destroyed before this returns unless something else holds it.
    bool suicide();

    owned_nodes_t* owner = nullptr;
};

// Told when a node leaves its owner: teardown is true when the core's teardown released it.
class has_on_suicide {
public:
    virtual void on_suicide(bool teardown) = 0;

protected:
    ~has_on_suicide() = default;
};

// Makes `owned` the owner of the node, detaching it from a previous owner first.
void own(owned_nodes_t& owned, node_t* part, std::shared_ptr<void> keeper);

template <class T>
void own(owned_nodes_t& owned, const std::shared_ptr<T>& node)
{
    own(owned, static_cast<node_t*>(node.get()), node);
}

// Core teardown: releases every owned node from the back, telling on_suicide(true).
void flush(owned_nodes_t& owned);

} // namespace orvane::suicider
