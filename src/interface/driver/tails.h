#pragma once
// The tails of chains, as the joins gather them, and the attaching of a stopper after them.
#include "interface/driver/node.h"

#include <unordered_set>
#include <vector>

namespace orvane::driver {

// Depth first over successor links; one `visited` set serves every root of one gathering, so
// a node reachable from two chains is judged by the first path that reaches it. A finished
// node has no successors left, so it is a tail of its own chain.
class tail_collector_t {
public:
    explicit tail_collector_t(const selector_t* select) : select_(select) {}

    void visit(node_t& node, bool selected_above = false);

    std::vector<node_t*> tails; // in the order they were found

private:
    const selector_t* select_;
    std::unordered_set<const node_t*> visited_;
};

// The (selected) tails of the chain from `node`.
std::vector<node_t*> tails_below(node_t& node, const selector_t* select);

// Attaches `join` (made when null) after every tail and makes it wait for them; without a
// tail, after a dummy pushed into `owner`. Answers `join`.
stopper_ptr& push_after(battle::command_chain_t& owner, stopper_ptr& join, std::vector<node_t*> tails);
// A new stopper after the tails; without a tail, a dummy pushed into `owner`.
battle::presentation_command_ptr join_after(battle::command_chain_t& owner, const std::vector<node_t*>& tails);

} // namespace orvane::driver
