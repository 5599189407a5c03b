#pragma once
// Keeps the process beneath the camp running: once per camp sub-step it updates that process,
// either in place or brought to the top for the call (the scenario believes itself on top
// while it runs).
#include "app/process/process.h"
#include "core/advancer.h"
#include "core/suicider.h"

namespace orvane::camp {

class process_advancer_t : public suicider::node_t, public advancer::node_t {
public:
    process_advancer_t(CProcess* process, bool bring_to_top) : process(process), bring_to_top(bring_to_top) {}

    // Removes itself once its process has left the stack.
    void advance(const advancer::state_t& state) override;

    CProcess* process; // never owned
    bool bring_to_top;
};

} // namespace orvane::camp
