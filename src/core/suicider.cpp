#include "core/suicider.h"

#include <algorithm>

namespace orvane::suicider {

namespace {

// Takes the node's pair out of its owner (searching from the back); empty when not found.
std::shared_ptr<void> detach(node_t& node)
{
    std::vector<owned_nodes_t::entry_t>& entries = node.owner->entries;
    node.owner = nullptr;
    auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& pair) { return pair.first == &node; });
    if (found == entries.rend())
        return nullptr;
    std::shared_ptr<void> keeper = std::move(found->second);
    entries.erase(std::next(found).base());
    return keeper;
}

} // namespace

owned_nodes_t::~owned_nodes_t()
{
    walks = 0;
    release_ended(*this);
}

walk_scope::~walk_scope()
{
    if (--owned_.walks == 0)
        release_ended(owned_);
}

bool node_t::suicide()
{
    if (owner == nullptr)
        return false;
    owned_nodes_t& owned = *owner;
    std::shared_ptr<void> keeper = detach(*this);
    if (!keeper)
        return false;
    if (auto* listener = dynamic_cast<has_on_suicide*>(this))
        listener->on_suicide(false);
    if (owned.walks > 0)
        owned.ended.push_back(std::move(keeper));
    else
        keeper.reset(); // may destroy this node
    return true;
}

void own(owned_nodes_t& owned, node_t* part, std::shared_ptr<void> keeper)
{
    if (part == nullptr || part->owner == &owned)
        return;
    if (part->owner != nullptr)
        detach(*part);
    part->owner = &owned;
    owned.entries.emplace_back(part, std::move(keeper));
}

void release_ended(owned_nodes_t& owned)
{
    while (!owned.ended.empty()) {
        std::vector<std::shared_ptr<void>> doomed;
        doomed.swap(owned.ended);
        doomed.clear();
    }
}

void flush(owned_nodes_t& owned)
{
    while (!owned.entries.empty()) {
        auto [part, keeper] = std::move(owned.entries.back());
        owned.entries.pop_back();
        part->owner = nullptr;
        if (auto* listener = dynamic_cast<has_on_suicide*>(part))
            listener->on_suicide(true);
        keeper.reset();
    }
    release_ended(owned);
}

} // namespace orvane::suicider
