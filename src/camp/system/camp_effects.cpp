#include "camp/system/camp_effects.h"

#include "camp/system/camp_system.h"
#include "camp/system/effect_camera.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "effect/registry/effect.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"
#include "foundation/types/installed_part.h"
#include "foundation/types/pre_shared.h"

#include <algorithm>

namespace orvane::camp {

namespace {

constexpr double extra_seconds = 1.0;
constexpr std::int32_t every_pass = -1;
// The shared blend presets the camp's effect groups draw with.
constexpr int first_blend = 1, second_blend = 3, third_blend = 2;

// The node of the camp open now; the camp's core owns it.
std::weak_ptr<effects_t>& current_effects()
{
    static std::weak_ptr<effects_t> current;
    return current;
}

bool effects_alive()
{
    return std::any_of(EffectSlots.begin(), EffectSlots.end(), [](const CEffect* effect) { return effect != nullptr; });
}

void clear_view_flags()
{
    run_if(effect_hooks().mark_view_stale);
}

void draw_group(std::int32_t group, int blend)
{
    graphic::blend_ex_preset(blend)->apply();
    graphic::set_world_transform(*graphic::identity_matrix());
    DrawEffectLayer(group, every_pass);
}

} // namespace

effects_t::effects_t(const std::shared_ptr<effects_t>& self, system_t& system) : draw::node_t(draw_priority, 1.0f)
{
    system.advancers.add(self);
    system.draws.add(self);
    suicider::own(system.owned_nodes, self);
}

void effects_t::advance(const advancer::state_t& state)
{
    if (state.running)
        remaining -= state.advance_dt;
    if (remaining <= 0.0) {
        if (effects_alive()) {
            remaining = extra_seconds;
            return;
        }
        suicide();
        return;
    }
    run_if(effect_hooks().refresh_view);
    run_if(effect_hooks().apply_lights);
    UpdateEffects(state.advance_dt);
    clear_view_flags();
}

void effects_t::draw(graphic::context_t& /*context*/)
{
    with_effect_camera(draw_effect_layers);
}

std::shared_ptr<effects_t> acquire_effects(system_t& system, double seconds)
{
    std::shared_ptr<effects_t> node = current_effects().lock();
    if (!node || node->owner == nullptr) {
        node = pre_shared::make_pre_shared<effects_t>(system);
        current_effects() = node;
        system.effects_used = true;
    }
    node->remaining = std::max(node->remaining, seconds);
    return node;
}

void draw_effect_layers()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    graphic::state_stack_t states;
    states.unbind_texture(0);
    states.unbind_stream_source();
    states.keep_indices();
    states.keep_blend_ex(false);
    const std::pair<D3DRENDERSTATETYPE, DWORD> settings[] = {{D3DRS_FOGENABLE, FALSE},
                                                             {D3DRS_LIGHTING, FALSE},
                                                             {D3DRS_SPECULARENABLE, FALSE},
                                                             {D3DRS_ALPHAREF, 8},
                                                             {D3DRS_ALPHABLENDENABLE, TRUE}};
    for (const auto& [state, value] : settings)
        states.render_state(state, value);
    states.render_state(D3DRS_ZENABLE, nullptr);
    states.render_state(D3DRS_ZWRITEENABLE, nullptr);
    graphic::transform_keeper_t world(D3DTS_WORLD);

    run_if(effect_hooks().refresh_view);
    run_if(effect_hooks().apply_lights);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    draw_group(0, first_blend);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    draw_group(6, second_blend);
    draw_group(2, first_blend);
    draw_group(5, third_blend);
    clear_view_flags();
}

} // namespace orvane::camp
