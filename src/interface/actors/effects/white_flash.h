#pragma once
// The white flash over the whole screen: it fades in, holds and fades out over the game time of
// running sub-steps, then removes itself. A long flash holds and fades out more slowly.
#include "core/advancer.h"
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"

#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class solid_box_t;
}

namespace orvane::Interface {

class white_t : public advancer::node_t,
                public suicider::node_t,
                public pre_shared::enable_pre_shared_from_this<white_t> {
public:
    enum state_t : int { made = 0, fading_in = 1, holding = 2, fading_out = 3, done = 4 };

    // Registered with the core, which keeps it; transparent until its first running sub-step.
    white_t(std::weak_ptr<white_t> self, core::core_t& core, bool long_flash);
    ~white_t() override;

    void advance(const advancer::state_t& state) override;

    bool long_flash;
    int state = made;
    double elapsed = 0.0;
    double duration = 0.0;
    std::shared_ptr<widget::solid_box_t> box;

private:
    void end();

    core::core_t& core_;
};

// Starts a white flash; the core keeps it until it is over.
std::shared_ptr<white_t> make_white_flash(core::core_t& core, bool long_flash);
void playBombRemove(core::core_t& core, bool long_flash);

} // namespace orvane::Interface
