#include "interface/actors/effects/effect_plays.h"

#include "core/layer3d_ports.h"
#include "device/sound/volume.h"

#include <cstdint>

namespace orvane::Interface {

namespace {

// The plays, then one step of no time; the caller's guard puts the levels back after both.
void play_then_step(const std::function<void()>& plays)
{
    try {
        plays();
    } catch (...) {
        core::step_effects(0.0);
        throw;
    }
    core::step_effects(0.0);
}

class port_level_guard_t {
public:
    explicit port_level_guard_t(std::int32_t level) : saved_(core::effect_port().exchange_sound_level(level)) {}
    port_level_guard_t(const port_level_guard_t&) = delete;
    port_level_guard_t& operator=(const port_level_guard_t&) = delete;
    ~port_level_guard_t() { core::effect_port().exchange_sound_level(saved_); }

private:
    std::int32_t saved_;
};

class sound_level_guard_t {
public:
    explicit sound_level_guard_t(float factor) : scope_(factor) {}
    sound_level_guard_t(const sound_level_guard_t&) = delete;
    sound_level_guard_t& operator=(const sound_level_guard_t&) = delete;
    ~sound_level_guard_t() { scope_.restore(); }

private:
    sound_level_scope_t scope_;
};

} // namespace

void play_effects_muted(const std::function<void()>& plays)
{
    const port_level_guard_t silent(0);
    play_then_step(plays);
}

void play_effects_at_sound_level(float factor, const std::function<void()>& plays)
{
    const sound_level_guard_t lowered(factor);
    play_then_step(plays);
}

void play_effect_unheld(const SEffectRequest& request)
{
    core::effect_port_t& effects = core::effect_port();
    CEffect* handed_back = effects.play_effect(request);
    if (handed_back && !effects.effect_listed(handed_back))
        effects.remove_effect(handed_back);
}

} // namespace orvane::Interface
