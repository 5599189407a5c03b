#pragma once
// The sounds of numbered effects go through one player, the effect sounds' PlaySe unless another
// is installed (a test listens in this way).
#include <cstdint>
#include <string>

namespace orvane::effect {

using effect_sound_player_t = std::int32_t (*)(const std::string& id, std::int32_t volumePercent, double delaySeconds);

// A null player puts PlaySe back.
void install_effect_sound_player(effect_sound_player_t player);

// Volume 100 unless named; a delay in seconds schedules the sound.
void play_sound(const char* id, double delaySeconds = 0.0, std::int32_t volumePercent = 100);

// The roar of a big fire: "ef704" from scale 5, "ef703" too from scale 7.
void play_fire_roar(float scale);

} // namespace orvane::effect
