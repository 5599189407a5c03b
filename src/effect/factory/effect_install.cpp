#include "effect/factory/effect_install.h"

#include "effect/factory/catalogue.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/effect.h"
#include "effect/registry/effect_fog.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"
#include "effect/scene/ambient_bindings.h"
#include "effect/scene/scene_mgr.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_lights.h"
#include "effect/toolkit/effect_view.h"
#include "foundation/types/installed_part.h"

#include <utility>

namespace orvane::effect {

namespace {

class effect_engine_port_t : public core::effect_port_t {
public:
    void update_effects(double dt) override { call_update_effects(dt); }
    std::uint32_t exchange_update_mask(std::uint32_t mask) override
    {
        return std::uint32_t(std::exchange(EffectUpdateMask, std::int32_t(mask)));
    }
    bool exchange_effect_overlay(bool on) override { return std::exchange(EffectOverlay, on); }
    std::int32_t exchange_sound_level(std::int32_t level) override { return std::exchange(EffectSeVolume, level); }
    void draw_effect_layer(int group, int filter) override { DrawEffectLayer(group, filter); }
    void refresh_effect_view() override { run_if(effect_hooks().refresh_view); }
    void apply_effect_lights() override { run_if(effect_hooks().apply_lights); }
    void mark_effect_view_stale() override { run_if(effect_hooks().mark_view_stale); }
    core::effect_fog_t read_effect_fog() override
    {
        EffectFog fog;
        CaptureEffectFog(fog);
        return fog;
    }
    // The destructor takes a registered effect out of the registry.
    void remove_effect(CEffect* effect) override { delete effect; }
    void clear_effects() override { ClearEffects(); }
    CEffect* play_effect(const SEffectRequest& request) override { return PlayEffect(request); }
    void set_effect_param(CEffect* effect, float value) override
    {
        if (effect)
            effect->SetParam(value);
    }
    void set_effect_position(CEffect* effect, const D3DXVECTOR3& position) override
    {
        if (effect)
            effect->SetPosition(position);
    }
    void adopt_effect(CEffect* effect) override
    {
        if (!effect)
            return;
        if ((effect->flags & effect_registered) == 0)
            effect->Register(1);
        effect->flags |= effect_owner_held;
    }
    void set_effect_time(CEffect* effect, double seconds) override
    {
        if (effect)
            effect->time = seconds;
    }
    bool hold_effect(CEffect* effect) override
    {
        if (!effect)
            return false;
        effect->flags |= effect_owner_held;
        return (effect->flags & effect_registered) != 0;
    }
    bool effect_listed(CEffect* effect) override { return effect && (effect->flags & effect_registered) != 0; }
    void set_effect_active(CEffect* effect, std::int32_t value) override
    {
        if (effect)
            effect->SetActive(value);
    }
    bool run_effect(CEffect* effect, double dt) override
    {
        if (!effect)
            return false;
        effect->time += dt;
        return effect->Update(dt);
    }
    void spawn_aura_smoke(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        catalogue().SpawnAuraSmokeParticle(position, radius, half_size);
    }
    void spawn_aura_watery(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        catalogue().SpawnAuraWateryParticle(position, radius, half_size);
    }
    void spawn_aura_red(const D3DXVECTOR3& position, float radius, float half_size) override
    {
        catalogue().SpawnAuraRedParticle(position, radius, half_size);
    }
    void spawn_aura_pulse(const D3DXVECTOR3& position, float radius, float half_size, std::int32_t kind) override
    {
        catalogue().SpawnAuraPulseParticles(position, radius, half_size, kind);
    }
    void start_ambient_scene(std::int32_t kind, float speed, float size, double rate, const D3DXVECTOR3& angles,
                             double transition) override
    {
        SceneStart(kind, speed, size, rate, angles, transition);
    }
    void stop_ambient_scene() override { SceneRelease(); }
    void spawn_smoke_puff(const D3DXVECTOR3& position, float size) override
    {
        catalogue().SpawnSmokePuff(position, size);
    }
    CEffect* make_smoke(const D3DXVECTOR3& position, float size, std::uint32_t argb, const D3DXVECTOR3* drift,
                        double interval, float factor, float start_size) override
    {
        return catalogue().CSmoke(position, size, argb, drift, interval, factor, start_size);
    }
};

} // namespace

core::effect_port_t& engine_effect_port()
{
    static effect_engine_port_t port;
    return port;
}

void install_effects()
{
    core::install_effect_port(&engine_effect_port());
    install_camera_work();
    install_effect_view();
    install_effect_lights();
    install_ambient_port();
}

} // namespace orvane::effect
