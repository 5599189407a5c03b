#include "scene/puppet/effect_holder.h"

#include "core/layer3d_ports.h"

#include <utility>

namespace orvane::puppet {

namespace {

// At this alpha or below the puppet counts as hidden and its effect goes.
constexpr std::uint32_t hidden_alpha = 16;

bool differs(const D3DXVECTOR3& placed, const float position[3])
{
    return !(placed.x == position[0] && placed.y == position[1] && placed.z == position[2]);
}

} // namespace

effect_t::effect_t(std::int32_t id, bool overlay_off, std::int32_t variant, float parameter1, float parameter2)
    : saved_id_(id), overlay_off_(overlay_off)
{
    request_.id = id;
    request_.startTime = 0;
    request_.position = D3DXVECTOR3(0, 0, 0);
    request_.target = D3DXVECTOR3(0, 0, 0);
    request_.direction.x = 0;
    request_.scale = 0;
    request_.variant = variant;
    request_.param1.f = parameter1;
    request_.param2.f = parameter2;
}

effect_t::~effect_t() { remove_effect(); }

void effect_t::remove_effect()
{
    if (CEffect* effect = std::exchange(effect_, nullptr))
        core::effect_port().remove_effect(effect);
}

void effect_t::place(const render::params_t* /*params*/, const float position[3], const float scale[2],
                     const float /*extra*/[3], std::uint32_t colour)
{
    if ((colour >> 24) <= hidden_alpha) {
        remove_effect();
        request_.id = saved_id_;
        return;
    }
    core::effect_port_t& effects = core::effect_port();
    if (effect_) {
        if (differs(request_.position, position)) {
            request_.position = D3DXVECTOR3(position[0], position[1], position[2]);
            effects.set_effect_position(effect_, request_.position);
        }
        if (!(scale[1] == request_.scale)) {
            request_.scale = scale[1];
            effects.set_effect_param(effect_, request_.scale);
        }
        return;
    }
    if (request_.id == 0)
        return;
    saved_id_ = request_.id;
    request_.position = D3DXVECTOR3(position[0], position[1], position[2]);
    request_.scale = scale[1];
    request_.direction.x = direction;
    {
        core::effect_overlay_scope_t overlay(!overlay_off_);
        effect_ = effects.play_effect(request_);
    }
    request_.id = 0;
    if (!effect_)
        return;
    effects.adopt_effect(effect_);
    effects.set_effect_position(effect_, request_.position);
    effects.set_effect_param(effect_, request_.scale);
}

} // namespace orvane::puppet
