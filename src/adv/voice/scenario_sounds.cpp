#include "adv/voice/scenario_sounds.h"

#include "adv/voice/scenario_music.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/voice/voices.h"
#include "device/sound/services.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"

#include <algorithm>
#include <mutex>
#include <string_view>

namespace orvane::adv {

namespace {

using sound_guard = std::lock_guard<std::recursive_mutex>;

constexpr DWORD sound_buffer_flags = 0x80;

// The attenuation of `percent` of the sound-effect level, kept within the buffers' range
// whatever percent a script gives.
LONG sound_attenuation(std::int32_t percent)
{
    const std::int64_t level = scale_sound_attenuation(se_level);
    return LONG(std::clamp<std::int64_t>(level * percent / 100 - 10000, -10000, 0));
}

bool tagged(const char* tag)
{
    return tag && *tag;
}

void release(looping_sound_t& entry)
{
    if (!entry.sound)
        return;
    entry.sound->Stop();
    entry.sound->Release();
    entry.sound = nullptr;
}

} // namespace

std::vector<looping_sound_t>& looping_sounds()
{
    static std::vector<looping_sound_t> sounds;
    return sounds;
}

void PlaySound(const char* file, const char* tag, std::int32_t volumePercent, std::int32_t loop)
{
    if (scale_sound_attenuation(se_level) == 0)
        return;
    if (!tagged(tag))
        tag = nullptr;
    const bool looping = loop < 0 ? tag != nullptr : loop == 1;
    if (tag) {
        sound_guard lock(sound_lock.mutex);
        if (sound_device && sound_device->find_by_name(tag))
            StopSound(tag);
    }
    if (!looping && scenario_progress().replayActive)
        return;
    if (!sound_device || !file)
        return;
    DSSound* sound = nullptr;
    const std::string path = resolve_sound_path(sound_category, file);
    if (FAILED(sound_device->CreateWaveBuffer(path.c_str(), &sound, sound_buffer_flags, 0, 1.0f)) || !sound)
        return;
    sound::set_sound_share(*sound, sound::kind_sound_effect, volumePercent);
    if (tag)
        sound->SetName(tag);
    sound->SetVolume(sound_attenuation(volumePercent));
    if (!looping) {
        sound->PlayAndDelete();
        return;
    }
    sound->Play(true);
    looping_sounds().push_back({volumePercent, true, tag ? tag : "", file, sound});
}

void StopSound(const char* tag)
{
    if (!tagged(tag)) {
        StopAllSounds();
        return;
    }
    sound_guard lock(sound_lock.mutex);
    DSSound* sound = sound_device ? sound_device->find_by_name(tag) : nullptr;
    if (!sound)
        return;
    sound->Stop();
    std::vector<looping_sound_t>& sounds = looping_sounds();
    for (auto entry = sounds.begin(); entry != sounds.end();) {
        if (entry->sound != sound) {
            ++entry;
            continue;
        }
        release(*entry);
        entry = sounds.erase(entry);
    }
}

void StopAllSounds()
{
    sound_guard lock(sound_lock.mutex);
    for (looping_sound_t& entry : looping_sounds())
        release(entry);
    looping_sounds().clear();
}

void FadeSound(const char* tag, std::int32_t volume, double seconds)
{
    sound_guard lock(sound_lock.mutex);
    DSSound* sound = sound_device ? sound_device->find_by_name(tag) : nullptr;
    if (!sound)
        return;
    sound->userWord2 = DWORD(volume);
    sound->FadeVolume(sound_attenuation(volume), whole_ms(seconds));
}

void PauseScenarioSounds(bool paused)
{
    sound_guard lock(sound_lock.mutex);
    for (looping_sound_t& entry : looping_sounds()) {
        if (!entry.sound)
            continue;
        if (paused)
            entry.sound->Stop();
        else
            entry.sound->Play(entry.looping);
    }
    if (paused)
        StopVoices();
}

void RestoreSoundsAfterReplay()
{
    RestoreReplayMusic();
    std::vector<looping_sound_t> restarted;
    for (const looping_sound_t& entry : looping_sounds())
        restarted.push_back({entry.volume, entry.looping, entry.tag, entry.file, nullptr});
    StopAllSounds();
    for (const looping_sound_t& entry : restarted)
        PlaySound(entry.file.c_str(), entry.tag.c_str(), entry.volume, 1);
}

} // namespace orvane::adv
