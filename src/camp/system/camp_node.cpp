#include "camp/system/camp_node.h"

#include "camp/system/camp_system.h"

#include <algorithm>

namespace orvane::camp {

namespace detail {

namespace {

std::int32_t live_nodes = 0;

} // namespace

node_t::node_t(system_t& system) : system(&system)
{
    ++live_nodes;
}

node_t::~node_t()
{
    if (--live_nodes == 0)
        system->cancel_fresh_input();
}

std::int32_t live_node_count()
{
    return live_nodes;
}

} // namespace detail

node_t::node_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : detail::node_t(system),
      enable_pre_shared_from_this(self),
      io(system.io_ptr),
      facility(system.facility_ptr)
{
    path.reserve(parent_path.size() + 1);
    std::copy_if(parent_path.begin(), parent_path.end(), std::back_inserter(path),
                 [](const std::weak_ptr<node_t>& entry) { return !entry.expired(); });
    path.push_back(std::move(self));
}

void node_t::attach(bool first)
{
    if (!first)
        return;
    std::shared_ptr<node_t> self = shared_self();
    if (!self)
        return;
    suicider::own(system->owned_nodes, static_cast<suicider::node_t*>(this), self);
    // The core's life tokens are the live attached nodes: one that shares the node's lifetime.
    system->life_tokens.tokens.push_back(std::shared_ptr<int>(self, &closing_depth));
}

std::shared_ptr<node_t> nearest_live_node(const node_t& node)
{
    for (auto entry = node.path.rbegin(); entry != node.path.rend(); ++entry)
        if (std::shared_ptr<node_t> live = entry->lock())
            return live;
    return nullptr;
}

} // namespace orvane::camp
