#pragma once
// Commands on one unit's actor that last while a watched object lives: the actor growing with
// its height, afterimages left behind a moving actor, and a plain wait bound to the unit.
#include "core/advancer.h"
#include "core/suicider.h"
#include "interface/commands/movement/moves.h"
#include "scene/puppet/appearance.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace orvane::Interface {

// The scale 1 + (peak - 1) x sqrt(height) / sqrt(reference height) every running step; back to
// 1 once the watched object is gone.
class hiscale_t final : public sustained_move_t {
public:
    hiscale_t(implement_t* owner, std::int32_t unit_id, std::weak_ptr<void> watched, float reference_height,
              float peak_scale);

    std::weak_ptr<void> watched;
    float root_height;
    float peak_scale;

protected:
    void step(actor_t& actor, double dt) override;
};

// A copy of the actor's puppet every `period` seconds of game time, the first at the first step
// with time in it, each fading out on its own; ends with the watched object, or at once when the
// puppet cannot be copied.
class blur_t final : public sustained_move_t {
public:
    static constexpr double afterimage_period = 0.025;

    // One afterimage: fades from 0.75 to nothing over its duration, deepening to blue, then goes
    // with its copy.
    class fadeout_t : public advancer::node_t, public suicider::node_t {
    public:
        explicit fadeout_t(std::shared_ptr<puppet::puppet_t> copy);
        void advance(const advancer::state_t& state) override;
        // The look at progress s (0 to 1).
        void apply(double s);

        std::shared_ptr<puppet::puppet_t> puppet;
        std::shared_ptr<double> alpha;
        std::shared_ptr<puppet::colour_request_t> colour;
        double elapsed = 0.0;
        double duration = 0.3;
    };

    blur_t(implement_t* owner, std::int32_t unit_id, std::weak_ptr<void> watched);

    std::weak_ptr<void> watched;
    double period = afterimage_period;
    double countdown = std::numeric_limits<double>::min();

protected:
    void step(actor_t& actor, double dt) override;
};

// Holds the unit's later commands until the watched object is gone (or was never given); ends
// at its start without an actor, in any sub-step otherwise.
class unit_wait_t final : public sustained_actor_command_t, public advancer::node_t {
public:
    unit_wait_t(implement_t* owner, std::int32_t unit_id, std::weak_ptr<void> watched)
        : sustained_actor_command_t(owner, unit_id), watched(std::move(watched))
    {
    }
    void advance(const advancer::state_t& state) override;

    std::weak_ptr<void> watched;
};

} // namespace orvane::Interface
