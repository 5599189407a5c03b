#pragma once
// A puppet shown at a point of the field for a while: it fades in, holds and fades out, then
// the fader that alone holds it ends and lets it go.
#include "core/advancer.h"
#include "core/suicider.h"
#include "foundation/text/rc_string.h"
#include "foundation/types/pre_shared.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::puppet {
class puppet_t;
}

namespace orvane::Interface {

class satellite_fader_t : public advancer::node_t,
                          public suicider::node_t,
                          public suicider::has_on_suicide,
                          public pre_shared::enable_pre_shared_from_this<satellite_fader_t> {
public:
    enum phase_t : std::int32_t { fading_in = 0, holding = 1, fading_out = 2, done = 3 };

    // Registers itself with the core, which keeps it until `end`.
    satellite_fader_t(std::weak_ptr<satellite_fader_t> self, core::core_t& core,
                      std::shared_ptr<puppet::puppet_t> puppet, double end, double fade_in, double fade_out);

    void advance(const advancer::state_t& state) override;
    void on_suicide(bool teardown) override;

    core::core_t* core;
    std::shared_ptr<puppet::puppet_t> puppet;
    std::shared_ptr<double> alpha; // the puppet's alpha factor
    double end;
    double fade_in;
    double fade_out;
    double fade_out_start;
    double elapsed = 0;
    std::int32_t phase = fading_in;
};

// The race's puppet at `position` playing `motion` (backward when `end` is 0), handed `value`
// for its drawing; nothing without the race's row, a scene or a puppet. The fader, if any.
std::weak_ptr<satellite_fader_t> show_satellite(core::core_t& core, core::has_3d_implement_t* scene,
                                                std::int32_t race, const D3DXVECTOR3& position, float value,
                                                const string_t& motion, double end, double fade_in,
                                                double fade_out);

} // namespace orvane::Interface
