#pragma once
#include <memory>
#include <utility>
#include <vector>

// Nodes that live on their own: a core owns them and they end their own life at a safe point.
namespace orvane::suicider {

class node_t;

// A core's owned nodes: the node part and the pointer that keeps the node's object alive. While
// the core walks its nodes, a node that ends itself is only detached; its keeper waits here until
// the walk is over, so nothing the walk still reaches is freed under it.
class owned_nodes_t {
public:
    using entry_t = std::pair<node_t*, std::shared_ptr<void>>;

    owned_nodes_t() = default;
    owned_nodes_t(const owned_nodes_t&) = delete;
    owned_nodes_t& operator=(const owned_nodes_t&) = delete;
    ~owned_nodes_t();

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    std::vector<entry_t> entries;
    // Keepers of nodes that ended themselves during a walk.
    std::vector<std::shared_ptr<void>> ended;
    int walks = 0;
};

// Marks a walk of the core's nodes; the last one to end releases the nodes that ended inside.
class walk_scope {
public:
    explicit walk_scope(owned_nodes_t& owned) : owned_(owned) { ++owned_.walks; }
    ~walk_scope();
    walk_scope(const walk_scope&) = delete;
    walk_scope& operator=(const walk_scope&) = delete;

private:
    owned_nodes_t& owned_;
};

class node_t {
public:
    node_t() = default;
    node_t(const node_t&) = delete;
    node_t& operator=(const node_t&) = delete;
    virtual ~node_t() = default;

    // Leaves the owner (telling on_suicide(false)); false when the node had no owner. Outside a
    // walk of the owner the node may be destroyed before this returns unless something else
    // holds it; inside one it lives until the walk is over.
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

// Releases the keepers of nodes that ended themselves; those ending meanwhile go as well.
void release_ended(owned_nodes_t& owned);

// Core teardown: releases every owned node from the back, telling on_suicide(true).
void flush(owned_nodes_t& owned);

} // namespace orvane::suicider
