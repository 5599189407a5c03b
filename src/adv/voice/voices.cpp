#include "adv/voice/voices.h"

#include "adv/backlog/backlog.h"
#include "adv/message/message_hooks.h"
#include "adv/scenario/scenario_state.h"
#include "adv/voice/voice_speakers.h"
#include "device/sound/services.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"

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

bool SoundPlaying(DSSound* sound)
{
    return sound->GetStatus() & status_playing;
}

LONG channel_attenuation(std::int32_t level, std::int32_t volume)
{
    const LONG attenuation = scale_sound_attenuation(level) - 10000;
    return volume < 100 ? scale_attenuation(attenuation, double(volume) / 100.0) : attenuation;
}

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
    sound::set_sound_share(*sound, sound::kind_voice, volume);
    const LONG attenuation = channel_attenuation(voice_level, volume);
    state.currentVoiceLevel = attenuation + 10000;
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
        if (!SoundPlaying(sound) || (sound->GetStatus() & status_looping))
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
    return std::any_of(voices.begin(), voices.end(), SoundPlaying);
}

void FadeVoices(std::int32_t volume, double seconds)
{
    const std::int64_t level = std::int64_t(voice_state().currentVoiceLevel) * volume / 100;
    const LONG target = LONG(std::clamp<std::int64_t>(level - 10000, -10000, 0));
    for (DSSound* sound : voice_state().playing) {
        sound->userWord2 = DWORD(volume);
        sound->FadeVolume(target, whole_ms(seconds));
    }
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
