#pragma once
// The tree every camp menu hangs in. A node knows its system and the path of nodes that opened
// it; the core owns it from its first attach until it removes itself, and the camp ends when no
// attached node is left.
#include "battle/system/party/active_player.h"
#include "core/suicider.h"
#include "data/party/camp_io.h"
#include "foundation/types/pre_shared.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class system_t;
class facilitator_t;

namespace detail {

// Counts the live camp nodes of the process; the last one to go swallows the input that
// closed it, so that it does not act on the mode beneath.
class node_t {
public:
    explicit node_t(system_t& system);
    node_t(const node_t&) = delete;
    node_t& operator=(const node_t&) = delete;
    virtual ~node_t();

    system_t* system; // not owned
};

std::int32_t live_node_count();

} // namespace detail

class node_t;
using node_path_t = std::vector<std::weak_ptr<node_t>>;

class node_t : public detail::node_t,
               public suicider::node_t,
               public pre_shared::enable_pre_shared_from_this<node_t> {
public:
    // The path is the parent's; its dead entries are left out.
    node_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    // The first attach hands the node to its core, which holds it until its suicide.
    virtual void attach(bool first);
    virtual void rebuild() {}
    virtual void refresh() {}

    // The live ancestors from the root, then the node itself.
    node_path_t path;
    bool attached = false;
    // Re-entry guard of closing the whole tree.
    std::int32_t closing_depth = 0;
    io_t* io;
    facilitator_t* facility;
};

// The last entry of the node's path that still lives (the node itself while it lives).
std::shared_ptr<node_t> nearest_live_node(const node_t& node);

// Told when the shown party member changes.
class on_switch_player_t : public battle::player_observer_t {
public:
    virtual void on_switch_player(std::int32_t member) = 0;
    // Whether this object lets the player change the shown member.
    virtual bool can_switch_player() { return true; }

    void player_changed(std::int32_t id) final { on_switch_player(id); }
};

} // namespace orvane::camp
