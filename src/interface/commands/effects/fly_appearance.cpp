#include "interface/commands/effects/fly_appearance.h"

#include "core/core.h"
#include "interface/commands/movement/moves.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvane::Interface {

namespace {

// The flight's middle height: the ends' mean, or the start itself when they are level.
float middle(float from, float to)
{
    return from == to ? from : from + (to - from) * 0.5f;
}

} // namespace

float curve_at(const quadratic_t& curve, float t)
{
    const float v = t + float(curve.shift);
    return curve.a * v * v + curve.b * v + curve.c;
}

fly_appearance_t::fly_appearance_t(std::weak_ptr<fly_appearance_t> self, core::has_3d_implement_t* scene,
                                   const SEffectRequest& request)
    : enable_pre_shared_from_this(std::move(self)), start(request.position), end(request.target),
      duration(std::isnan(request.param1.f) ? FLT_MIN : std::max(double(request.param1.f), double(FLT_MIN))),
      height_curve(fit_quadratic(0.0f, start.y, 0.5f, middle(start.y, end.y) + request.param2.f, 1.0f, end.y)),
      scale_curve(fit_quadratic(0.0f, 1.0f, 0.5f, 1.25f, 1.0f, 1.0f))
{
    puppet = std::make_shared<puppet::puppet_t>(scene, 'S', string_t(item_resource), request.scale, true, false);
    if (!puppet->node_ptr)
        return;
    passive = puppet->add_passive(string_t(passive_name), 0, false);
    place(start, curve_at(scale_curve, 0.0f));
}

std::shared_ptr<fly_appearance_t> fly_appearance_t::launch(core::core_t& core, core::has_3d_implement_t* scene,
                                                           const SEffectRequest& request)
{
    auto made = pre_shared::make_pre_shared<fly_appearance_t>(scene, request);
    core.advancers.add(made);
    suicider::own(core.owned_nodes, made);
    return made;
}

void fly_appearance_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.dt;
    if (elapsed >= duration) {
        place(end, curve_at(scale_curve, 1.0f));
        suicide();
        return;
    }
    const float t = float(elapsed / duration);
    D3DXVECTOR3 at = lerp_position(start, end, t);
    at.y = curve_at(height_curve, t);
    place(at, curve_at(scale_curve, t));
}

void fly_appearance_t::place(const D3DXVECTOR3& at, float scale)
{
    if (!puppet || !puppet->node_ptr)
        return;
    puppet::implement_t& node = *puppet->node_ptr;
    node.base_position[0] = at.x;
    node.base_position[1] = at.y;
    node.base_position[2] = at.z;
    node.width_factor = scale;
    node.height_factor = scale;
}

} // namespace orvane::Interface
