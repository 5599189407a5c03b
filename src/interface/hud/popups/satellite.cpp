#include "interface/hud/popups/satellite.h"

#include "core/core.h"
#include "interface/actors/rows/actor_puppet.h"
#include "interface/actors/rows/actor_rows.h"
#include "interface/actors/actor/node_start.h"
#include "scene/puppet/puppet.h"

namespace orvane::Interface {

satellite_fader_t::satellite_fader_t(std::weak_ptr<satellite_fader_t> self, core::core_t& core,
                                     std::shared_ptr<puppet::puppet_t> puppet, double end, double fade_in,
                                     double fade_out)
    : enable_pre_shared_from_this(self), core(&core), puppet(std::move(puppet)),
      alpha(this->puppet->add_shared_value(0.0)), end(end), fade_in(fade_in), fade_out(fade_out),
      fade_out_start(end - fade_out)
{
    const std::shared_ptr<satellite_fader_t> kept(self);
    start_node(core, kept);
}

void satellite_fader_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.advance_dt;
    // A phase that ends hands over to the next within the same step.
    if (phase == fading_in) {
        if (fade_in > elapsed) {
            *alpha = elapsed / fade_in;
        } else {
            *alpha = 1.0;
            phase = holding;
        }
    }
    if (phase == holding && !(fade_out_start > elapsed))
        phase = fading_out;
    if (phase == fading_out) {
        if (end > elapsed) {
            const double span = end - fade_out_start;
            *alpha = span == 0 ? 0.0 : 1.0 - (elapsed - fade_out_start) / span;
        } else {
            *alpha = 0.0;
            phase = done;
        }
    }
    if (end <= elapsed)
        suicide();
}

void satellite_fader_t::on_suicide(bool /*teardown*/)
{
    puppet.reset();
}

std::weak_ptr<satellite_fader_t> show_satellite(core::core_t& core, core::has_3d_implement_t* scene,
                                                std::int32_t race, const D3DXVECTOR3& position, float value,
                                                const string_t& motion, double end, double fade_in,
                                                double fade_out)
{
    const actorinf_t* row = find_actorinf(race);
    if (!row || !scene)
        return {};
    std::shared_ptr<puppet::puppet_t> puppet = create_puppet(scene, *row, false, 1.0f, false, true);
    if (!puppet)
        return {};
    puppet::implement_t& node = *puppet->node_ptr;
    node.base_position[0] = position.x;
    node.base_position[1] = position.y;
    node.base_position[2] = position.z;
    node.ground_height = value;
    puppet->play(motion, end != 0.0, 0.0);
    return pre_shared::make_pre_shared<satellite_fader_t>(core, std::move(puppet), end, fade_in, fade_out);
}

} // namespace orvane::Interface
