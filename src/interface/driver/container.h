#pragma once
// The driver: runs the chains pushed into it as an advance node of the dungeon core.
#include "core/advancer.h"
#include "core/ptr_container.h"
#include "interface/driver/node.h"

#include <cstdint>
#include <memory>

namespace orvane::driver {

namespace detail {

// The working part, registered (weakly) with the core's advance container. The lists clear
// entries instead of unlinking them while anyone may walk them.
class container_t : public advancer::node_t, public std::enable_shared_from_this<container_t> {
public:
    explicit container_t(std::int32_t order_key) { priority = order_key; }
    container_t(const container_t&) = delete;
    container_t& operator=(const container_t&) = delete;

    // Starts the node (a null or foreign one becomes a dummy) and answers it.
    node_ptr start(battle::presentation_command_ptr command);
    // The drive walk: every running node that wants driving, in start order.
    void advance(const advancer::state_t& state) override;
    // Nothing runs.
    bool is_idle() { return nodes.empty(); }

    ptr_container::container_t<driver::node_t, node_ptr> nodes;
    ptr_container::container_t<has_on_drive_t> drives;
};

} // namespace detail

// The driver as the rest of the presentation sees it. Its chains live as long as it does, or
// until it is closed; a push into a closed driver starts nothing.
class container_t : public battle::command_chain_t, public has_push_t {
public:
    container_t(advancer::container_t& advancers, std::int32_t order_key);
    container_t(const container_t&) = delete;
    container_t& operator=(const container_t&) = delete;

    battle::presentation_command_ptr push(battle::presentation_command_ptr command) override;
    stopper_ptr& push_after_tails(stopper_ptr& join, const selector_t& select) override;
    stopper_ptr& push_after_tails(stopper_ptr& join) override;
    battle::presentation_command_ptr join_tails(const selector_t& select) override;
    battle::presentation_command_ptr join_tails() override;

    // One drive walk outside the core's frame, as a running sub-step of `dt`; whether
    // something still runs. Commands that advance through the core do not move.
    bool drive_once(double dt);
    // The state of such a sub-step: running, advancing, in an active window on top.
    static advancer::state_t running_state(double dt);
    bool is_idle() const { return !detail_ || detail_->is_idle(); }
    // Releases every running node; later pushes start nothing.
    void close() { detail_.reset(); }

private:
    std::shared_ptr<detail::container_t> detail_;
};

} // namespace orvane::driver
