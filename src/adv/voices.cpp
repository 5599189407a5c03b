#include "adv/voices.h"

#include "adv/backlog.h"
#include "adv/message_hooks.h"
#include "adv/scenario_state.h"
#include "adv/voice_speakers.h"
#include "device/sound/services.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace orvane::adv {

namespace {

constexpr DWORD voice_buffer_flags = 0x80;
constexpr DWORD status_playing = 0x1;
constexpr DWORD status_looping = 0x4;
constexpr float voice_power_gain = 2.0f;

bool playing(DSSound* sound)
{
    return sound->GetStatus() & status_playing;
}

// The voice level's attenuation for a volume percent; the level the voice plays at goes to
// `level`.
LONG voice_attenuation(std::int32_t volume, std::int32_t& level)
{
    LONG attenuation = scale_sound_attenuation(voice_level) - 10000;
    if (volume < 100)
        attenuation = scale_attenuation(attenuation, double(volume) / 100.0);
    level = attenuation + 10000;
    return attenuation;
}

// Waits of the script end when a voice starts.
void drop_waits()
{
    scenario_state_t& state = scenario_state();
    state.waitMs = 0;
    state.strictWaitUntil = 0;
    if (state.strictWaitState != 0)
        state.strictWaitState = -1;
}

} // namespace

voice_state_t& voice_state()
{
    static voice_state_t state;
    return state;
}

HRESULT CreateVoiceBuffer(const char* name, DSSound** out, std::int32_t* volume)
{
    *out = nullptr;
    const std::int32_t v = GetVoiceVolume(name, true);
    if (volume)
        *volume = v;
    if (v <= 0)
        return S_OK;
    const std::string path = resolve_sound_path(voice_category, name);
    if (scenario_state().skipActive && sound_file_exists(path))
        return S_OK;
    if (!sound_device)
        return E_FAIL;
    return sound_device->CreateWaveBuffer(path.c_str(), out, voice_buffer_flags, 0,
                                          settings.voice_power ? voice_power_gain : 1.0f);
}

bool PlayVoice(const char* name)
{
    voice_state_t& state = voice_state();
    state.voiceStarted = true;
    DSSound* sound = nullptr;
    std::int32_t volume = 0;
    if (FAILED(CreateVoiceBuffer(name, &sound, &volume)))
        return false;
    if (!sound)
        return true;
    if (state.stopBeforeNext)
        StopVoices();
    sound->SetName(state.replayMark ? ("@@" + std::string(name)).c_str() : name);
    const LONG attenuation = voice_attenuation(volume, state.currentVoiceLevel);
    if (attenuation != sound->volume)
        sound->SetVolume(attenuation);
    sound->Play(false);
    drop_waits();
    state.playing.push_back(sound);
    return true;
}

void StopVoices()
{
    voice_state_t& state = voice_state();
    for (DSSound* sound : state.playing)
        sound->Release();
    state.playing.clear();
    state.voiceStarted = false;
    state.stopBeforeNext = false;
}

double GetVoiceTime(const char* name)
{
    if (name) {
        DSSound* sound = nullptr;
        double seconds = 0;
        if (SUCCEEDED(CreateVoiceBuffer(name, &sound, nullptr)) && sound) {
            sound->GetDuration(&seconds);
            sound->Release();
        }
        return seconds;
    }
    double longest = 0;
    for (DSSound* sound : voice_state().playing) {
        if (!playing(sound) || (sound->GetStatus() & status_looping))
            continue;
        double left = 0;
        if (SUCCEEDED(sound->GetRemainingTime(&left)) && std::isfinite(left))
            longest = std::max(longest, std::max(0.0, left));
    }
    return longest;
}

bool VoicePlaying()
{
    const std::vector<DSSound*>& voices = voice_state().playing;
    return std::any_of(voices.begin(), voices.end(), playing);
}

void install_voices()
{
    message_hooks_t& hooks = message_hooks();
    hooks.voice_started = [] { return voice_state().voiceStarted; };
    hooks.voice_playing = VoicePlaying;
    hooks.stop_voices_before_next = StopVoices;
    backlog_voices() = {
        [](const char* name) { return GetVoiceVolume(name, false); },
        [](const char* name) {
            voice_state().replayMark = true;
            const bool played = PlayVoice(name);
            voice_state().replayMark = false;
            return played;
        },
        [] { voice_state().stopBeforeNext = true; },
    };
    sound::set_voice_volume_query(GetVoiceVolume);
}

} // namespace orvane::adv
