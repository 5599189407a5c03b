#include "interface/commands/movement/watched_commands.h"

#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/node_start.h"
#include "interface/commands/presentation/implement.h"
#include "scene/puppet/puppet.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

// The afterimage's tint: ARGB (255, k, k, 255) with k from 128 down to 48 as it fades.
constexpr float byte_to_unit = 0.003921568859f;

} // namespace

hiscale_t::hiscale_t(implement_t* owner, std::int32_t unit_id, std::weak_ptr<void> watched, float reference_height,
                     float peak_scale)
    : sustained_move_t(owner, unit_id), watched(std::move(watched)), root_height(std::sqrt(reference_height)),
      peak_scale(peak_scale)
{
}

void hiscale_t::step(actor_t& actor, double /*dt*/)
{
    if (watched.expired()) {
        actor.set_base_scale(1.0f);
        finish();
        return;
    }
    const float ratio = root_height == 0.0f ? 1.0f : std::sqrt(actor.base_position().y) / root_height;
    float scale = peak_scale == 1.0f ? 1.0f : 1.0f + (peak_scale - 1.0f) * ratio;
    // Below the floor (or with a negative reference height) there is no root: no growth rather
    // than a NaN scale that would leave the puppet undrawable.
    if (!std::isfinite(scale))
        scale = 1.0f;
    actor.set_base_scale(scale);
}

blur_t::fadeout_t::fadeout_t(std::shared_ptr<puppet::puppet_t> copy)
    : puppet(std::move(copy)), alpha(puppet->add_shared_value(1.0)),
      colour(puppet::add_request(puppet->node_ptr->colour_list, puppet::colour_request_t{1.0f, 1.0f, 1.0f, 1.0f}))
{
    apply(0.0);
}

void blur_t::fadeout_t::apply(double s)
{
    *alpha = 0.75 - s * 0.75;
    const int k = std::clamp(int(128.0 - 80.0 * s), 48, 128);
    const float channel = float(k) * byte_to_unit;
    *colour = {channel, channel, 1.0f, 1.0f};
}

void blur_t::fadeout_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.dt;
    if (elapsed < duration) {
        apply(elapsed / duration);
        return;
    }
    apply(1.0);
    alpha.reset();
    colour.reset();
    suicide();
}

blur_t::blur_t(implement_t* owner, std::int32_t unit_id, std::weak_ptr<void> watched)
    : sustained_move_t(owner, unit_id), watched(std::move(watched))
{
}

void blur_t::step(actor_t& actor, double dt)
{
    countdown -= dt;
    if (countdown > 0.0)
        return;
    if (watched.expired()) {
        finish();
        return;
    }
    countdown += period;
    std::shared_ptr<puppet::puppet_t> copy = actor.puppet ? puppet::make_puppet(*actor.puppet) : nullptr;
    if (!copy) {
        finish();
        return;
    }
    start_node(owner->core, std::make_shared<fadeout_t>(std::move(copy)));
}

void unit_wait_t::advance(const advancer::state_t& /*state*/)
{
    if (watched.expired())
        finish();
}

} // namespace orvane::Interface
