#include "interface/driver/tails.h"

namespace orvane::driver {

void tail_collector_t::visit(node_t& node, bool selected_above)
{
    if (!visited_.insert(&node).second)
        return;
    // The selector is not asked below a selected node.
    const bool selected = selected_above || !select_ || (*select_)(node);
    bool has_successor = false;
    for (const node_ptr& successor : node.successors()) {
        if (!successor)
            continue;
        has_successor = true;
        visit(*successor, selected);
    }
    if (!has_successor && selected)
        tails.push_back(&node);
}

std::vector<node_t*> tails_below(node_t& node, const selector_t* select)
{
    tail_collector_t collector(select);
    collector.visit(node);
    return std::move(collector.tails);
}

stopper_ptr& push_after(battle::command_chain_t& owner, stopper_ptr& join, std::vector<node_t*> tails)
{
    node_ptr stand_in;
    if (tails.empty()) {
        stand_in = as_node(owner.push(nullptr));
        tails.push_back(stand_in.get());
    }
    if (!join)
        join = make_stopper();
    join->waits.reserve(join->waits.size() + tails.size());
    for (node_t* tail : tails) {
        // Held across the push: a finished tail starts the join at once, which may release it.
        const node_ptr held = tail->shared_from_this();
        held->push(join);
        join->waits.push_back(held);
    }
    return join;
}

battle::presentation_command_ptr join_after(battle::command_chain_t& owner, const std::vector<node_t*>& tails)
{
    if (tails.empty())
        return owner.push(nullptr);
    stopper_ptr join;
    return push_after(owner, join, tails);
}

} // namespace orvane::driver
