// The aura that keeps one effect on its actor. The aura alone deletes the effect, through the
// port's removal: the engine, told the effect is its owner's, only takes a finished one out of its
// registry (and so does the engine's clearing), so nothing is deleted twice.
#include "interface/actors/decorations/aura.h"

#include "core/effect_request.h"
#include "core/layer3d_ports.h"

#include <algorithm>
#include <utility>

namespace orvane::Interface {

namespace {

std::int32_t activity_of(double opacity)
{
    return std::clamp(std::int32_t(opacity * 255.0), 0, 255);
}

// Rows that name the white flash or nothing have no effect to keep.
bool keeps_an_effect(const singlyinf_t& row)
{
    return row.effect != singlyinf_t::white_flash && row.effect != singlyinf_t::no_effect;
}

} // namespace

resident_aura_t::resident_aura_t(core::core_t& /*core*/, const std::shared_ptr<actor_t>& actor, float param)
    : pre_resident_aura_t(actor, aura_size_of(actor, find_singlyinf(row_id)), param), row(find_singlyinf(row_id))
{
    if (!row || !keeps_an_effect(*row))
        return;
    D3DXVECTOR3 zero(0.0f, 0.0f, 0.0f);
    SEffectRequest request = effect_request_at(row->effect, zero, 0.0f, &zero);
    double opacity = 0.0;
    if (anchor(request.position, request.scale, opacity) == anchor_gone)
        return;
    request.scale *= this->param;
    core::effect_port_t& effects = core::effect_port();
    {
        const core::effect_overlay_scope_t overlay(!world_stop);
        effect = effects.play_effect(request);
    }
    if (!effect)
        return;
    registered = effects.hold_effect(effect);
    effects.set_effect_active(effect, activity_of(opacity));
}

resident_aura_t::~resident_aura_t()
{
    drop_effect();
}

void resident_aura_t::drop_effect()
{
    if (CEffect* kept = std::exchange(effect, nullptr))
        core::effect_port().remove_effect(kept);
}

void resident_aura_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    // An effect the aura runs itself stands still with its frozen actor.
    update(!registered && is_stopped() ? 0.0 : state.dt);
}

void resident_aura_t::update(double dt)
{
    if (!effect)
        return;
    core::effect_port_t& effects = core::effect_port();
    if (registered && !effects.effect_listed(effect)) {
        drop_effect();
        return;
    }
    D3DXVECTOR3 position(0.0f, 0.0f, 0.0f);
    float shown_size = 0.0f;
    double opacity = 0.0;
    const int found = anchor(position, shown_size, opacity);
    if (found == anchor_gone) {
        drop_effect();
        return;
    }
    effects.set_effect_active(effect, activity_of(opacity));
    if (found == anchor_found) {
        effects.set_effect_position(effect, position);
        effects.set_effect_param(effect, shown_size * param);
    }
    if (!registered && !effects.run_effect(effect, dt))
        drop_effect();
}

} // namespace orvane::Interface
