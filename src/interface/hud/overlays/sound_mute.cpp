#include "interface/hud/overlays/sound_mute.h"

#include "core/core.h"
#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "device/sound/volume_reduction.h"
#include "interface/actors/actor/node_start.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

std::weak_ptr<sound_mute_t>& the_mute()
{
    static std::weak_ptr<sound_mute_t> mute;
    return mute;
}

} // namespace

sound_mute_t::channel_t::channel_t(std::uint32_t kinds) : id(add_volume_reduction(1.0, kinds)) {}

sound_mute_t::channel_t::~channel_t()
{
    remove_volume_reduction(id);
}

void sound_mute_t::channel_t::set(double value)
{
    if (value == factor)
        return;
    factor = value;
    set_volume_reduction(id, value);
}

std::shared_ptr<int> sound_mute_t::acquire(core::core_t& core)
{
    std::shared_ptr<sound_mute_t> mute = the_mute().lock();
    if (!mute || !mute->owner) {
        mute = std::make_shared<sound_mute_t>();
        start_node(core, mute);
        the_mute() = mute;
    }
    std::shared_ptr<int> held = mute->token.lock();
    if (!held) {
        held = std::make_shared<int>(0);
        mute->token = held;
    }
    return held;
}

sound_mute_t::sound_mute_t() : music(reduce_music), effects(reduce_sound) {}

sound_mute_t::~sound_mute_t()
{
    if (music.factor < 1.0) {
        music.set(1.0);
        send_music_volume();
    }
}

void sound_mute_t::send_music_volume()
{
    const std::int32_t volume = scale_music_volume();
    music_state.targetVolume = volume;
    if (music_window_exists())
        send_music_message(music_message_volume, std::uintptr_t(volume), 0);
}

void sound_mute_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    const double dt = state.advance_dt;
    if (!token.expired()) {
        if (effects.factor > 0.0)
            effects.set(0.0);
        if (music.factor > 0.0) {
            music.set(std::max(0.0, music.factor - dt));
            send_music_volume();
        }
        return;
    }
    if (effects.factor < 1.0)
        effects.set(1.0);
    const double raised = music.factor + dt;
    music.set(raised);
    send_music_volume();
    if (raised >= 1.0)
        suicide();
}

std::shared_ptr<sound_mute_t> live_sound_mute()
{
    return the_mute().lock();
}

} // namespace orvane::Interface
