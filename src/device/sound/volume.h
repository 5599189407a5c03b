#pragma once
// The volume scales and the channel levels. Attenuation: hundredths of a decibel, -10000
// (silent) ... 0 (full), what buffers take. Level: 0 ... 10000, attenuation + 10000. Linear: an
// amplitude factor 0 ... 1. The program's decibel rule: factor x is the attenuation
// 3320.0000000000005 * log10 x.
#include "platform/dsound/dsound.h"

#include <cstdint>

namespace orvane {

using platform::dsound::LONG;

inline constexpr double decibel_rule = 3320.0000000000005;

std::int32_t volume_to_level(double x);
LONG linear_to_attenuation(double x);
double attenuation_to_linear(LONG attenuation);
LONG scale_attenuation(LONG attenuation, double gain);

// The channel values after the active reductions.
std::int32_t scale_sound_attenuation(std::int32_t level);
std::int32_t scale_music_volume();

// The current channel values: music linear 0 ... 10000, the others levels 0 ... 10000.
extern std::int32_t music_volume_value;
extern std::int32_t se_level;
extern std::int32_t voice_level;
extern std::int32_t back_voice_level;

// The channel values the settings give for `factor` (100.0 for the settings as they stand).
std::int32_t music_volume_level(double factor);
std::int32_t se_volume_level(double factor);
std::int32_t voice_volume_level(double factor);
std::int32_t back_volume_level(double factor);

// Lowers the sound-effect and voice levels for a while; the user writes the saved levels back
// with restore() when it ends.
struct sound_level_scope_t {
    explicit sound_level_scope_t(float factor);
    void restore() const;

    std::int32_t saved_se_level;
    std::int32_t saved_voice_level;
};

// The device cap on every buffer (an attenuation); without a device it is kept aside.
void set_sound_volume_cap(LONG attenuation);
LONG sound_volume_cap();

// The notifications of the settings dialog's channel controls.
enum class volume_notify_t : int { apply = 1, refresh = 2, reset = 3, muted = 4, level = 5 };
long master_volume_notify(volume_notify_t code);
long music_volume_notify(volume_notify_t code);
long sound_volume_notify(volume_notify_t code);
long voice_volume_notify(volume_notify_t code);
long back_volume_notify(volume_notify_t code);

} // namespace orvane
