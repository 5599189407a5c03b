#include "effect/registry/frame_loops.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/effect_sounds.h"
#include "effect/registry/state_guards.h"
#include "foundation/types/installed_part.h"

#include <optional>

namespace {

constexpr std::int32_t shared_walk_group = 3;
constexpr std::int32_t overlay_mask_bit = 2;

bool shares_bit(std::int32_t a, std::int32_t b)
{
    return (a & b) != 0;
}

// Frame time and volume go back also when an effect's Update throws.
class update_pass_scope {
public:
    explicit update_pass_scope(double dt) { EffectFrameTime = dt; }
    ~update_pass_scope() { EffectFrameTime = 0.0; }
    update_pass_scope(const update_pass_scope&) = delete;
    update_pass_scope& operator=(const update_pass_scope&) = delete;
};

// The world transform the pass found, put back in the device and the application's cached copy
// when the pass ends (also by an exception); the view the pass drew with is no longer current.
class draw_pass_scope {
public:
    draw_pass_scope()
    {
        IDirect3DDevice9* device = D3D_GetDevice();
        D3DMATRIX world;
        if (device && SUCCEEDED(device->GetTransform(D3DTS_WORLD, &world)))
            saved_world_ = world;
    }
    ~draw_pass_scope()
    {
        if (saved_world_)
            D3D_SetTransform(D3DTS_WORLD, &*saved_world_);
        orvane::run_if(effect_hooks().mark_view_stale);
    }
    draw_pass_scope(const draw_pass_scope&) = delete;
    draw_pass_scope& operator=(const draw_pass_scope&) = delete;

private:
    std::optional<D3DMATRIX> saved_world_;
};

void draw_current_slots()
{
    DrawEffectSlots(EffectSlots.size());
}

// One walk of a group under the states the table gives it.
void walk_group_with_states(std::int32_t group)
{
    switch (group) {
    case 0: {
        D3DStateGuard alpha_ref(D3DRS_ALPHAREF, 8);
        D3DStateGuard alpha_func(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        D3DStateGuard alpha_test(D3DRS_ALPHATESTENABLE, TRUE);
        D3DStateGuard blending(D3DRS_ALPHABLENDENABLE, TRUE);
        D3DStateGuard source(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        D3DStateGuard destination(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        draw_current_slots();
        return;
    }
    case 4:
    case 5: {
        D3DTextureStageStateGuard colour(D3DTSS_COLOROP, D3DTOP_MODULATE2X);
        draw_current_slots();
        return;
    }
    case 7: {
        D3DStateGuard specular(D3DRS_SPECULARENABLE, FALSE);
        D3DStateGuard fog(D3DRS_FOGENABLE, FALSE);
        D3DStateGuard lighting(D3DRS_LIGHTING, FALSE);
        draw_current_slots();
        return;
    }
    default:
        draw_current_slots();
    }
}

bool walks_shared_group(std::int32_t group)
{
    return group == 2 || group == 5;
}

bool nothing_to_draw(std::int32_t group)
{
    const bool none_of_group = effect_group_live(group) == 0 &&
                               (!walks_shared_group(group) || effect_group_live(shared_walk_group) == 0);
    return none_of_group || EffectSlots.empty() || EffectSlots.size() == EffectFreeSlots.size();
}

} // namespace

bool UpdateEffect(CEffect* effect)
{
    if (!effect)
        return false;
    double dt = shares_bit(effect->updateMask, EffectUpdateMask) ? EffectFrameTime : 0.0;
    if (effect->time < 0) {
        effect->time += dt;
        if (effect->time < 0)
            return true;
        dt = effect->time;
        effect->time = 0;
    }
    if (!(effect->flags & effect_started))
        dt = 0;
    effect->time += dt;

    const std::int32_t saved_volume = EffectSeVolume;
    const bool saved_overlay = EffectOverlay;
    EffectSeVolume = effect->seVolume;
    if (shares_bit(effect->updateMask, overlay_mask_bit))
        EffectOverlay = true;
    bool goes_on;
    try {
        goes_on = effect->Update(dt);
    } catch (...) {
        EffectOverlay = saved_overlay;
        EffectSeVolume = saved_volume;
        throw;
    }
    if (goes_on) {
        effect->flags |= effect_started;
    } else if (effect->flags & effect_owner_held) {
        effect->Unregister();
        effect->flags |= effect_started;
    } else {
        delete effect;
    }
    EffectOverlay = false;
    EffectSeVolume = saved_volume;
    return goes_on;
}

bool UpdateEffects(double dt)
{
    orvane::run_if(effect_hooks().advance_camera_work, dt);
    update_pass_scope pass(dt);
    const std::size_t count = EffectSlots.size();
    // Effects appended during the walk wait for the next frame.
    for (std::size_t i = 0; i < count && i < EffectSlots.size(); ++i)
        UpdateEffect(EffectSlots[i]);
    if (EffectFrameTime != 0.0)
        age_effect_sound_blocks(EffectFrameTime);
    return true;
}

void call_update_effects(double dt)
{
    UpdateEffects(dt);
}

void DrawEffect(CEffect* effect)
{
    if (effect && effect->time >= 0 && shares_bit(effect->drawMask, EffectDrawMask) &&
        effect->group == EffectDrawGroup && (effect->flags & effect_started))
        effect->Draw();
}

void DrawEffectSlots(std::size_t count)
{
    // The array is read anew for every entry: a draw may register effects.
    for (std::size_t i = 0; i < count && i < EffectSlots.size(); ++i)
        DrawEffect(EffectSlots[i]);
}

bool DrawEffectLayer(std::int32_t group, std::int32_t drawMask)
{
    if (nothing_to_draw(group))
        return true;
    orvane::run_if(effect_hooks().refresh_view);
    draw_pass_scope pass;
    EffectDrawGroup = group;
    EffectDrawMask = drawMask;
    walk_group_with_states(group);
    if (walks_shared_group(group)) {
        effect_value_scope<std::int32_t> shared(EffectDrawGroup, shared_walk_group);
        draw_current_slots();
    }
    return true;
}

void ClearEffects()
{
    // Owner-held effects are only taken out: their owners still point at them and delete them. A
    // destructor may start an effect (a spell's closing fade) in a slot the walk has passed, so
    // the walk runs again until it finds none.
    for (bool found = true; found;) {
        found = false;
        for (std::size_t i = 0; i < EffectSlots.size(); ++i) {
            CEffect* effect = EffectSlots[i];
            if (!effect)
                continue;
            found = true;
            if (effect->flags & effect_owner_held)
                effect->Unregister();
            else
                delete effect;
        }
    }
    ResetEffectRegistry();
    effect_sound_blocks().clear();
    EffectSeVolume = 100;
    orvane::run_if(effect_hooks().reset_camera_work);
}
