#include "interface/actors/links/hug.h"

#include "core/core.h"
#include "core/has_3d.h"
#include "foundation/runtime/numeric.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/links/bogey_spot.h"
#include "interface/actors/actor/weak_list.h"

#include <cmath>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Drawn before every puppet, so the held one is placed before it draws.
constexpr float first_in_frame = 1.0f;
// An immediate hug starts past the lift.
constexpr double immediate_timer = 10.0;
// Beyond this angle from the holder's front the held actor is carried behind it.
constexpr float front_angle = 1.7453293f; // 100 degrees

// The lift's and the drop's arc over the move's fraction: 3.0 high at its middle.
float arc(float f)
{
    return 12.0f * f * (1.0f - f);
}

void put_puppet(puppet::puppet_t& puppet, const D3DXVECTOR3& at)
{
    puppet.node_ptr->base_position[0] = at.x;
    puppet.node_ptr->base_position[1] = at.y;
    puppet.node_ptr->base_position[2] = at.z;
}

D3DXVECTOR3 puppet_position(const puppet::puppet_t& puppet)
{
    const float* at = puppet.node_ptr->base_position;
    return {at[0], at[1], at[2]};
}

} // namespace

hug_t::hug_t(std::weak_ptr<hug_t> self, core::core_t& core, core::has_3d_implement_t* scene,
             const std::shared_ptr<actor_t>& holder_actor, const std::shared_ptr<actor_t>& held_actor, bool immediate)
    : enable_pre_shared_from_this(std::move(self)), timer(immediate ? immediate_timer : 0.0),
      holder(holder_actor.get()), held(held_actor.get()), holder_link(holder_actor), held_link(held_actor),
      held_puppet(held_actor->puppet), drawn(scene != nullptr)
{
    if (held_actor->puppet) {
        freeze = held_actor->puppet->add_passive(string_t("NONE"), 0, true);
        start = puppet_position(*held_actor->puppet);
        start.y = 0.0f;
    }
    holder_actor->motion_holders.clear();
    radar_position = std::make_shared<D3DXVECTOR3>(held_actor->world_position);
    drop_expired_back(held_actor->position_overrides);
    held_actor->position_overrides.push_back(radar_position);
    set_depth(first_in_frame);
    const std::shared_ptr<hug_t> me = shared_self();
    if (scene) {
        scene->renders.add(me);
        // In place before this frame's preparation walk, which does not sort.
        scene->renders.sort_if_needed();
    }
    core.advancers.add(me);
    suicider::own(core.owned_nodes, me);
}

void hug_t::prepare(const render::camera_info_t*)
{
    place();
}

void hug_t::advance(const advancer::state_t& frame)
{
    if (frame.advance_dt > 0.0)
        timer += frame.advance_dt;
    if (!drawn)
        place();
    if (stage == done)
        finish();
}

void hug_t::place()
{
    const std::shared_ptr<actor_t> held_actor = held_link.lock();
    if (!held_actor)
        return;
    const std::shared_ptr<puppet::puppet_t> puppet = held_puppet.lock();
    const bool moving = stage == lifting || stage == dropping;
    float f = 1.0f;
    if (moving && timer < move_seconds)
        f = float(timer / move_seconds);
    D3DXVECTOR3 at;
    if (stage == lifting || stage == holding) {
        if (const std::shared_ptr<actor_t> holder_actor = holder_link.lock()) {
            holder_base = holder_actor->base_position();
            holder_offset = holder_actor->placement_offset;
        }
        // The held actor goes to the holder's side that faces it, higher the farther round.
        const D3DXVECTOR3 away = held_actor->base_position() - holder_base;
        const float theta = wrap_to_period(1.5f * pi - std::atan2(away.z, away.x), 2.0f * pi) - pi;
        const float side = std::fabs(theta) < front_angle ? 1.0f : -1.0f;
        const D3DXVECTOR3 target = holder_base + holder_offset +
                                   spot_vector({theta, 0.0f, std::fabs(holder_offset.x) + 1.5f}) +
                                   D3DXVECTOR3(0.0f, std::fabs(theta) / pi * 1.95f + 0.05f, side * 5.0f * 0.15f);
        if (stage == lifting && timer >= move_seconds)
            stage = holding;
        at = start + (target - start) * f;
        at.y += arc(f);
        if (puppet) {
            puppet->node_ptr->set_scale(0.0f, 0.0f);
            put_puppet(*puppet, at);
            puppet->node_ptr->holder().direction = theta + pi;
        }
    } else if (stage == dropping) {
        if (timer >= move_seconds) {
            stage = done;
            radar_position.reset();
        }
        at = start + (held_actor->world_position - start) * f;
        at.y += arc(f);
        if (puppet)
            put_puppet(*puppet, at);
    } else {
        return;
    }
    if (radar_position)
        *radar_position = at;
}

void hug_t::finish()
{
    const std::shared_ptr<actor_t> held_actor = held_link.lock();
    if (const std::shared_ptr<puppet::puppet_t> puppet = held_puppet.lock(); held_actor && puppet) {
        put_puppet(*puppet, held_actor->world_position);
        puppet->node_ptr->holder().direction = held_actor->facing;
        puppet->node_ptr->set_scale(held_actor->row->motion_base, 1.0f);
    }
    held_puppet.reset();
    freeze.reset();
    held_link.reset();
    suicide();
}

void hug_t::release(bool immediate)
{
    if (immediate) {
        radar_position.reset();
        held_puppet.reset();
        freeze.reset();
        stage = done;
        suicide();
        return;
    }
    if (stage < dropping) {
        stage = dropping;
        timer = 0.0;
        if (const std::shared_ptr<puppet::puppet_t> puppet = held_puppet.lock())
            start = puppet_position(*puppet);
    }
    freeze.reset();
}

void actor_t::begin_hug(const std::shared_ptr<actor_t>& holder, bool immediate)
{
    if (!holder)
        return;
    if (const std::shared_ptr<hug_t> hug = hug_link.lock(); hug && !hug->held_by(*holder)) {
        hug->release(hug->holds(*this));
        hug_link.reset();
    }
    if (hug_link.expired())
        hug_link = pre_shared::make_pre_shared<hug_t>(presentation->node_core(), presentation->scene(), holder,
                                                      shared_self(), immediate);
}

void actor_t::resume_hug(const std::shared_ptr<actor_t>& holder)
{
    if (const std::shared_ptr<hug_t> hug = hug_link.lock())
        hug->release(true);
    hug_link.reset();
    if (holder)
        hug_link = pre_shared::make_pre_shared<hug_t>(presentation->node_core(), presentation->scene(), holder,
                                                      shared_self(), true);
}

bool actor_t::is_hugged() const
{
    const std::shared_ptr<hug_t> hug = hug_link.lock();
    return hug && hug->holds(*this);
}

} // namespace orvane::Interface
