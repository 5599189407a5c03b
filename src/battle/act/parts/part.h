#pragma once
// The pieces of an action's look that a motion entry lists: each part appends its commands at
// its time on the action's two sequences.
#include "app/process/process.h"
#include "battle/presentation/command_chain.h"

namespace orvane::battle::act {

class play_context_t;
class action_t;
struct timing_t;

// The nodes of the actor and the scene sequence at a part's time.
struct part_nodes_t {
    command_chain_ptr actor;
    command_chain_ptr scene;
};

class part_t : private CNonCopyable {
public:
    virtual ~part_t() = default;
    virtual bool has_damage() const { return false; }
    // An entry holding such a part gets no charge effect.
    virtual bool suppresses_charge() const { return false; }
    // The entry's timing pre-pass runs when any of its parts asks for it.
    virtual bool needs_prepare() const { return false; }
    virtual void prepare(play_context_t& /*context*/, action_t& /*action*/, double /*t*/, timing_t& /*timing*/) {}
    virtual void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
                      bool has_throw_motion) = 0;
};

} // namespace orvane::battle::act
