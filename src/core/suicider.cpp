#include "core/suicider.h"

#include <algorithm>

namespace orvane::suicider {

namespace {

// Takes the node's pair out of its owner (searching from the back); empty when not found.
std::shared_ptr<void> detach(node_t& node)
{
    owned_nodes_t& owned = *node.owner;
    node.owner = nullptr;
    auto found = std::find_if(owned.rbegin(), owned.rend(), [&](const auto& pair) { return pair.first == &node; });
    if (found == owned.rend())
        return nullptr;
    std::shared_ptr<void> keeper = std::move(found->second);
    owned.erase(std::next(found).base());
    return keeper;
}

} // namespace

bool node_t::suicide()
{
    if (owner == nullptr)
        return false;
    std::shared_ptr<void> keeper = detach(*this);
    if (!keeper)
        return false;
    if (auto* listener = dynamic_cast<has_on_suicide*>(this))
        listener->on_suicide(false);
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
    owned.emplace_back(part, std::move(keeper));
}

void flush(owned_nodes_t& owned)
{
    while (!owned.empty()) {
        auto [part, keeper] = std::move(owned.back());
        owned.pop_back();
        part->owner = nullptr;
        if (auto* listener = dynamic_cast<has_on_suicide*>(part))
            listener->on_suicide(true);
        keeper.reset();
    }
}

} // namespace orvane::suicider
