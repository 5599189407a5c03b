#pragma once
// The loss: the status panels fade out (half a second), stay out while it is on and fade back
// in once restored; meanwhile the HP gauges of the footers of kinds 12 and 13 stay hidden. It
// ends itself when the panels are fully back.
#include "core/advancer.h"
#include "core/suicider.h"

#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class cockpit_t;

class loss_t : public advancer::node_t, public suicider::node_t {
public:
    static constexpr double fade_rate = 2.0;

    // Registered in the cockpit's core and kept alive by it.
    static std::shared_ptr<loss_t> make(const std::shared_ptr<cockpit_t>& cockpit);
    explicit loss_t(const std::shared_ptr<cockpit_t>& cockpit);

    // Losing takes a token (once) and holds the footers' gauges; restoring lets the token go.
    // `immediate` leaves the value one step short of its end, which the next running advance
    // reaches.
    void set_state(bool restore, bool immediate);
    // The value into every status panel whose own differs.
    void apply();
    void advance(const advancer::state_t& state) override;

    std::weak_ptr<cockpit_t> cockpit;
    double value = 1.0;
    std::shared_ptr<int> token;
    core::core_t* core;

private:
    void hold_footers(cockpit_t& live);
};

} // namespace orvane::Interface
