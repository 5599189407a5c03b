#pragma once
// The poison rain: the ambient particle scene of kind 4 runs while it lives. One per program.
#include "core/suicider.h"

#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class poison_rain_t : public suicider::node_t, public suicider::has_on_suicide {
public:
    static constexpr int scene_kind = 4;

    // On: a rain unless one falls; off: the falling one ends.
    static void switch_rain(core::core_t& core, bool on);

    explicit poison_rain_t(core::core_t& core);
    void on_suicide(bool teardown) override;
};

// The rain while it falls (tests).
std::shared_ptr<poison_rain_t> live_poison_rain();

} // namespace orvane::Interface
