#pragma once
// The waits: sustained commands that do nothing but finish at the right moment.
#include "core/advancer.h"
#include "interface/commands/command/command.h"

#include <memory>

namespace orvane::Interface {

// Finishes after that many seconds of running game time; zero, negative and NaN seconds at
// its first running advance.
class wait_time_t : public sustained_command_t, public advancer::node_t {
public:
    wait_time_t(implement_t* owner, double seconds) : sustained_command_t(owner), remaining(seconds) {}
    void advance(const advancer::state_t& state) override;

    double remaining;
};

// Finishes at the first running advance after the watched object has been released.
class wait_watch_t : public sustained_command_t, public advancer::node_t {
public:
    wait_watch_t(implement_t* owner, std::weak_ptr<void> watched)
        : sustained_command_t(owner), watched(std::move(watched))
    {
    }
    void advance(const advancer::state_t& state) override;

    std::weak_ptr<void> watched;
};

// A watch that counts as every actor's: a join over any actor's commands waits for it too.
class odd_t : public wait_watch_t {
public:
    using wait_watch_t::wait_watch_t;
};

// Finishes once no posted script event waits, in a sub-step in which game time runs.
class wait_adv_t : public sustained_command_t, public advancer::node_t {
public:
    using sustained_command_t::sustained_command_t;
    void advance(const advancer::state_t& state) override;
};

} // namespace orvane::Interface
