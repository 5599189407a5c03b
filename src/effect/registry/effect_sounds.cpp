#include "effect/registry/effect_sounds.h"

#include "device/sound/direct_sound.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace orvane;

constexpr double sound_block_seconds = 0.05;
// Volume and pan control.
constexpr DWORD effect_sound_buffer_flags = 0xC0;
constexpr std::int32_t nothing_started = 1;
constexpr std::int32_t sound_group = 16;

bool sounds_logged = false;

// The id is let through once and then blocked for a while; a silent play still blocks it.
bool admit_sound(const std::string& id)
{
    return effect_sound_blocks().try_emplace(id, sound_block_seconds).second;
}

std::int32_t play_effect_sound(const std::string& id, std::int32_t volumePercent)
{
    if (!admit_sound(id))
        return nothing_started;
    const std::int64_t level = scale_sound_attenuation(se_level);
    if (level == 0 || EffectSeVolume == 0)
        return nothing_started;
    const std::int64_t percent = std::int64_t(volumePercent) * EffectSeVolume / 100;
    const std::int64_t scaled = std::clamp<std::int64_t>(level * percent / 100, 0, 10000);
    if (!sound_device)
        return E_FAIL;
    const std::string path = resolve_sound_path(sound_category, id);
    return sound_device->PlayWave(path.c_str(), LONG(scaled - 10000), effect_sound_buffer_flags, 1.0f,
                                  sound::kind_sound_effect, DWORD(std::clamp<std::int64_t>(percent, 0, 100)));
}

} // namespace

std::map<std::string, double>& effect_sound_blocks()
{
    static std::map<std::string, double> blocks;
    return blocks;
}

void age_effect_sound_blocks(double dt)
{
    auto& blocks = effect_sound_blocks();
    for (auto entry = blocks.begin(); entry != blocks.end();) {
        entry->second -= dt;
        entry = entry->second <= 0 ? blocks.erase(entry) : std::next(entry);
    }
}

void log_effect_sounds(bool on) { sounds_logged = on; }

std::int32_t PlaySe(const std::string& id, std::int32_t volumePercent, double delaySeconds)
{
    if (sounds_logged) {
        if (delaySeconds == 0 && volumePercent == 100)
            log_printf("sound: %s", id.c_str());
        else
            log_printf("sound: %s after %g at %d", id.c_str(), delaySeconds, volumePercent);
    }
    if (delaySeconds > 0) {
        new CSoundEffect(id, volumePercent, delaySeconds);
        return nothing_started;
    }
    return play_effect_sound(id, volumePercent);
}

CSoundEffect::CSoundEffect(std::string id, std::int32_t volumePercent, double delaySeconds)
    : CEffect(sound_group, 1, 1, -delaySeconds, 1), name(std::move(id)), volume(volumePercent)
{
}

bool CSoundEffect::Update(double)
{
    play_effect_sound(name, volume);
    return false;
}
