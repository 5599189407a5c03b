#pragma once
// The nodes of the command driver: a node is started by its driver, runs as long as it likes
// and finishes; finishing starts the nodes pushed after it. Main thread only.
#include "battle/presentation/command_chain.h"

#include <functional>
#include <memory>
#include <vector>

namespace orvane::driver {

class node_t;
class stopper_t;
namespace detail {
class container_t;
}

using node_ptr = std::shared_ptr<node_t>;
using stopper_ptr = std::shared_ptr<stopper_t>;
// Tells whether a node belongs to the part of a chain the caller is interested in.
using selector_t = std::function<bool(const node_t&)>;

// Where nodes are pushed: after one node, or into a driver as the root of a new chain. The
// push itself is the seam's (`battle::command_chain_t::push`, a null node becomes a dummy);
// these are the joins over the chains that go on from there.
class has_push_t {
public:
    virtual ~has_push_t() = default;
    // Attaches `join` (a new stopper when null) after every tail, or every selected tail, of
    // the chains; answers `join`.
    virtual stopper_ptr& push_after_tails(stopper_ptr& join, const selector_t& select) = 0;
    virtual stopper_ptr& push_after_tails(stopper_ptr& join) = 0;
    // A new stopper after the (selected) tails; a dummy pushed here when there is none.
    virtual battle::presentation_command_ptr join_tails(const selector_t& select) = 0;
    virtual battle::presentation_command_ptr join_tails() = 0;
};

// The driver's own node of a pushed command: null and foreign nodes become dummies.
node_ptr as_node(battle::presentation_command_ptr command);

// Sees every push into a driver or onto a node as it is asked for: the command as given (a null
// or foreign one before it becomes a dummy) and what it is pushed onto. For tracing chains.
class push_observer_t {
public:
    virtual ~push_observer_t() = default;
    virtual void pushed(const battle::command_chain_t& onto, const battle::presentation_command_ptr& command) = 0;
};

// Installs the one observer of the program (null: none); answers the one it replaces.
push_observer_t* observe_pushes(push_observer_t* observer);

namespace detail {
// Tells the observer, if there is one.
void report_push(const battle::command_chain_t& onto, const battle::presentation_command_ptr& command);
} // namespace detail

// One command. Owned by whoever built it until it is pushed, by its predecessor until that
// finishes, and by its driver while it runs.
class node_t : public battle::presentation_command_t, public has_push_t, public std::enable_shared_from_this<node_t> {
public:
    node_t() = default;
    node_t(const node_t&) = delete;
    node_t& operator=(const node_t&) = delete;
    ~node_t() override;

    battle::presentation_command_ptr push(battle::presentation_command_ptr command) override;
    stopper_ptr& push_after_tails(stopper_ptr& join, const selector_t& select) override;
    stopper_ptr& push_after_tails(stopper_ptr& join) override;
    battle::presentation_command_ptr join_tails(const selector_t& select) override;
    battle::presentation_command_ptr join_tails() override;

    // Called by the driver: starts the node once.
    void start(detail::container_t& driver);
    // Commands call it when their work is done.
    void finish() override;
    // Marks the node finished (once) and starts its successors, driving each driven one right
    // after its start when asked.
    void complete(bool drive_successors);

    bool started() const { return started_; }
    const std::vector<node_ptr>& successors() const { return successors_; }

protected:
    virtual void on_start() {}
    virtual void on_stop() {}

private:
    std::weak_ptr<detail::container_t> container_;
    std::vector<node_ptr> successors_;
    bool started_ = false;
};

// A node the driver drives once per sub-step while it runs.
class has_on_drive_t {
public:
    virtual ~has_on_drive_t() = default;
    virtual bool on_drive() = 0;
};

// The empty link: finishes the first time it is driven.
class dummy_t : public node_t, public has_on_drive_t {
public:
    bool on_drive() override;
};

// The join: started by the first of its tails to finish, finished once everything it waits
// for has been destroyed (finished and released by every holder).
class stopper_t : public node_t, public has_on_drive_t {
public:
    bool on_drive() override { return poll(); }

    std::vector<std::weak_ptr<void>> waits;

protected:
    void on_start() override { poll(); }

private:
    bool poll();
};

stopper_ptr make_stopper();
// A stopper that waits until `node` has gone.
stopper_ptr make_stopper_for(const node_ptr& node);

} // namespace orvane::driver
