#pragma once
// The orders of a turn. The rules never wait for the screen: a whole turn is computed first and
// every visible result is recorded as an order; the turn's order list is played afterwards, in
// one pass, into the presentation's command chains (play_orders).
#include "app/process/process.h"
#include "battle/presentation/presentation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::act {

class play_context_t;
struct timeline_t;
struct timing_t;

class order_t {
public:
    virtual ~order_t() = default;
    // Appends the order's presentation; called once, in list order.
    virtual void play(play_context_t& context) = 0;
};

// The common base of the three order families.
class base_t : public order_t, private CNonCopyable {};

// The orders that only show something beside the busy chains. Their shared play picks the chain
// the order extends from the header fields and hands it to `apply`.
class toppable_t : public base_t {
public:
    toppable_t() = default;
    toppable_t(const unit::unit_t& subject, std::int32_t wait_scope);

    void play(play_context_t& context) final;
    virtual bool applies() { return true; }
    // Pushes the order's commands after `chain` and answers the node the unit's chain goes on
    // from: the given chain for orders that only show something, their last node for orders
    // that are part of the unit's own motion. Empty leaves the remembered chains as they are.
    virtual command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) = 0;

    std::int32_t unit = 0;
    std::vector<std::int32_t> units;
    // Extend the unit's chain remembered in the context, and remember the result as its chain.
    bool continue_chain = false;
    // The commands go into the second container; false puts them into the main one.
    bool side_chain = true;
    // For a side chain with subjects: 2 waits for their commands in the main container, any
    // other value for those in the second container.
    std::int32_t wait_scope = 0;
    // Set only while `apply` runs.
    play_context_t* context = nullptr;
    bool pending = true;

private:
    command_chain_ptr choose_chain(presentation_t& presentation) const;
};

// Where an order with a delay starts: `chain` itself, or a wait of `delay` seconds after it when
// the delay is above 0.
command_chain_ptr after_delay(presentation_t& presentation, const command_chain_ptr& chain, double delay);

// The orders that keep a unit busy and build their own chain (moves, stills and actions).
class busiable_t : public base_t {};

// The end of a side's turn, made by the turn step.
class turnend_t : public base_t {
public:
    turnend_t(bool player_side, bool enemy_side) : player_side(player_side), enemy_side(enemy_side) {}

    void play(play_context_t& context) override;

    bool player_side = false;
    bool enemy_side = false;
};

// Kind of the player's last step, which followers' steps match: 0 none yet, +1 diagonal, -1
// straight. The end of the enemy side's turn clears it.
extern std::int32_t move_pace;

// Hands an order made alone to the turn's list, which keeps it from then on.
template <typename Order>
void append_owned_order(std::vector<std::shared_ptr<order_t>>& orders, std::unique_ptr<Order> order)
{
    orders.push_back(std::shared_ptr<order_t>(std::move(order)));
}

// A piece of an action order, played by the action's presentation at a moment of the action's
// timeline; never an order itself, and never touches the playback context.
class suborder_t {
public:
    virtual ~suborder_t() = default;
    virtual void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) = 0;
};

} // namespace orvane::battle::act
