#include "device/sound/volume.h"

#include "device/sound/direct_sound.h"
#include "device/sound/music.h"
#include "device/sound/services.h"
#include "device/sound/volume_reduction.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace orvane {

namespace dsound = platform::dsound;

// The values the default settings give.
std::int32_t music_volume_value = 3500;
std::int32_t se_level = 9927;
std::int32_t voice_level = 10000;
std::int32_t back_voice_level = 10000;

namespace {

LONG standalone_cap = 0;

LONG clamped_decibels(double x)
{
    return LONG(std::clamp(std::trunc(decibel_rule * std::log10(x)), -10000.0, 0.0));
}

// The settings' factor for one channel percentage, 0 ... 1; negative when muted.
double channel_factor(std::uint32_t channel_volume, std::uint32_t channel_mute, double factor)
{
    const auto& s = settings;
    if (s.master_mute || channel_mute)
        return -1.0;
    const double x = double(channel_volume) * double(s.master_volume) * factor / 1000000.0;
    return std::clamp(x, 0.0, 1.0);
}

std::int32_t channel_level(std::uint32_t channel_volume, std::uint32_t channel_mute, double factor)
{
    const double x = channel_factor(channel_volume, channel_mute, factor);
    return x < 0.0 ? 0 : volume_to_level(x);
}

} // namespace

std::int32_t volume_to_level(double x)
{
    if (x <= 0.0)
        return 0;
    if (x >= 1.0)
        return 10000;
    return 10000 + clamped_decibels(x);
}

LONG linear_to_attenuation(double x)
{
    if (x <= 0.0)
        return -10000;
    if (x >= 1.0)
        return 0;
    return clamped_decibels(x);
}

double attenuation_to_linear(LONG attenuation)
{
    if (attenuation <= -10000)
        return 0.0;
    if (attenuation >= 0)
        return 1.0;
    return std::clamp(std::pow(10.0, double(attenuation) / 100.0 / 33.2), 0.0, 1.0);
}

LONG scale_attenuation(LONG attenuation, double gain)
{
    return linear_to_attenuation(attenuation_to_linear(attenuation) * gain);
}

std::int32_t scale_sound_attenuation(std::int32_t level)
{
    if (!current_volume_reduction().sound)
        return level;
    return volume_to_level(attenuation_to_linear(level - 10000) * sound_factor());
}

std::int32_t scale_music_volume()
{
    if (!current_volume_reduction().music)
        return music_volume_value;
    const double x = std::clamp(double(music_volume_value) / 10000.0, 0.0, 1.0);
    return std::clamp(std::int32_t(std::trunc(x * music_factor() * 10000.0)), 0, 10000);
}

std::int32_t music_volume_level(double factor)
{
    const auto& s = settings;
    const double x = channel_factor(s.music_volume, s.music_mute, factor);
    return x < 0.0 ? 0 : std::int32_t(std::trunc(x * 10000.0));
}

std::int32_t se_volume_level(double factor)
{
    return channel_level(settings.sound_volume, settings.sound_mute, factor);
}

std::int32_t voice_volume_level(double factor)
{
    return channel_level(settings.voice_volume, settings.voice_mute, factor);
}

std::int32_t back_volume_level(double factor)
{
    return channel_level(settings.back_volume, settings.back_mute, factor);
}

sound_level_scope_t::sound_level_scope_t(float factor) : saved_se_level(se_level), saved_voice_level(voice_level)
{
    if (factor <= 0.0f) {
        se_level = voice_level = 0;
    } else if (factor < 1.0f) {
        se_level = se_volume_level(double(factor) * 100.0);
        voice_level = voice_volume_level(double(factor) * 100.0);
    }
}

void sound_level_scope_t::restore() const
{
    se_level = saved_se_level;
    voice_level = saved_voice_level;
}

void set_sound_volume_cap(LONG attenuation)
{
    if (!sound_device) {
        standalone_cap = attenuation;
        return;
    }
    std::lock_guard lock(sound_lock.mutex);
    sound_device->maxVolume = attenuation;
    for (DSSound* sound : sound_device->buffers) {
        if (sound->cap != attenuation) {
            sound->cap = attenuation;
            sound->apply_volume();
        }
    }
}

LONG sound_volume_cap() { return sound_device ? sound_device->maxVolume : standalone_cap; }

long master_volume_notify(volume_notify_t code)
{
    auto& s = settings;
    switch (code) {
    case volume_notify_t::apply:
        music_volume_notify(code);
        sound_volume_notify(code);
        voice_volume_notify(code);
        back_volume_notify(code);
        return 0;
    case volume_notify_t::reset:
        s.master_volume = 100;
        s.master_mute = 0;
        return 0;
    case volume_notify_t::muted:
        return s.master_mute != 0;
    default:
        return 0;
    }
}

long music_volume_notify(volume_notify_t code)
{
    auto& s = settings;
    switch (code) {
    case volume_notify_t::apply:
        music_volume_value = music_volume_level(100.0);
        if (music_window_exists()) {
            music_state.targetVolume = music_volume_value;
            send_music_message(music_message_volume, std::uintptr_t(music_volume_value), 0);
        }
        return 0;
    case volume_notify_t::reset:
        s.music_volume = default_music_volume;
        s.music_mute = 0;
        return 0;
    case volume_notify_t::muted:
        return s.master_mute || s.music_mute;
    case volume_notify_t::level:
        return music_volume_value;
    default:
        return 0;
    }
}

namespace {

// The three level channels answer alike.
long level_channel_notify(volume_notify_t code, std::int32_t& level, std::int32_t (*compute)(double),
                          std::uint32_t settings_t::*volume, std::uint32_t settings_t::*mute,
                          std::uint32_t default_volume)
{
    auto& s = settings;
    switch (code) {
    case volume_notify_t::apply:
        level = compute(100.0);
        return 0;
    case volume_notify_t::reset:
        s.*volume = default_volume;
        s.*mute = 0;
        return 0;
    case volume_notify_t::muted:
        return s.master_mute || s.*mute;
    case volume_notify_t::level:
        return level;
    default:
        return 0;
    }
}

} // namespace

long sound_volume_notify(volume_notify_t code)
{
    return level_channel_notify(code, se_level, se_volume_level, &settings_t::sound_volume,
                                &settings_t::sound_mute, default_sound_volume);
}

long voice_volume_notify(volume_notify_t code)
{
    return level_channel_notify(code, voice_level, voice_volume_level, &settings_t::voice_volume,
                                &settings_t::voice_mute, default_voice_volume);
}

long back_volume_notify(volume_notify_t code)
{
    return level_channel_notify(code, back_voice_level, back_volume_level, &settings_t::back_volume,
                                &settings_t::back_mute, default_back_volume);
}

} // namespace orvane
