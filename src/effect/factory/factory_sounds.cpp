#include "effect/factory/factory_sounds.h"

#include "effect/registry/effect_sounds.h"

namespace orvane::effect {

namespace {

effect_sound_player_t installed_player = nullptr;

} // namespace

void install_effect_sound_player(effect_sound_player_t player) { installed_player = player; }

void play_sound(const char* id, double delaySeconds, std::int32_t volumePercent)
{
    (installed_player ? installed_player : &PlaySe)(id, volumePercent, delaySeconds);
}

void play_fire_roar(float scale)
{
    if (scale >= 5.0f)
        play_sound("ef704");
    if (scale >= 7.0f)
        play_sound("ef703");
}

} // namespace orvane::effect
