#include "adv/voice/back_voices.h"

#include "adv/save/scenario_progress.h"
#include "adv/voice/voice_speakers.h"
#include "adv/voice/voices.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <limits>
#include <span>
#include <strings.h>

namespace orvane::adv {

namespace {

constexpr double check_interval = 0.5;
constexpr double retry_interval = 5.0;
constexpr double fade_per_second = 2.0;

// Whether a back voice of this name belongs to the speaker of a foreground voice; a foreground
// voice of no known speaker (one replayed from the backlog among them) counts for every speaker.
bool same_speaker(const char* foreground, const std::string& back)
{
    if (!foreground)
        return true;
    const voice_speaker_t& speaker = voice_speakers()[std::size_t(FindVoiceSpeaker(foreground))];
    if (!speaker.prefix)
        return true;
    const std::size_t length = std::char_traits<char>::length(speaker.prefix);
    return back.size() >= length && strncasecmp(back.c_str(), speaker.prefix, length) == 0;
}

} // namespace

CBackVoice::CBackVoice()
{
    const auto seed = make_random_seed();
    random_.x = seed[0];
    random_.y = seed[1];
    random_.z = seed[2];
    random_.w = seed[3];
}

CBackVoice::~CBackVoice() = default;

void CBackVoice::fade_out_current()
{
    if (current_)
        fading_.push_back({std::move(current_), 1.0});
    current_.reset();
}

void CBackVoice::Stop()
{
    fade_out_current();
    bag_.clear();
    entries.clear();
    enabled = false;
}

void CBackVoice::update_fades(double dt)
{
    for (auto entry = fading_.begin(); entry != fading_.end();) {
        DSSound* voice = entry->voice.get();
        if (!SoundPlaying(voice)) {
            entry = fading_.erase(entry);
            continue;
        }
        entry->fade -= fade_per_second * dt;
        const double share = double(voice->userWord2) * entry->fade / 100.0;
        if (share <= 0) {
            voice->Stop();
            entry = fading_.erase(entry);
            continue;
        }
        voice->SetVolume(scale_attenuation(scale_sound_attenuation(back_voice_level) - 10000, share));
        ++entry;
    }
}

bool CBackVoice::foreground_speaking() const
{
    for (DSSound* voice : voice_state().playing)
        if (SoundPlaying(voice) && same_speaker(voice->name ? voice->name->c_str() : nullptr, currentName))
            return true;
    return false;
}

const CBackVoice::entry_t* CBackVoice::next_entry()
{
    if (entries.size() == 1)
        return &entries.front();
    if (bag_.empty()) {
        for (int round = 0; round < 2; ++round)
            for (const entry_t& entry : entries)
                bag_.push_back(&entry);
        shuffle_forward(random_, std::span(bag_));
    }
    const entry_t* entry = bag_.back();
    bag_.pop_back();
    return entry;
}

bool CBackVoice::start(const entry_t& entry)
{
    DSSound* sound = nullptr;
    std::int32_t speaker_volume = 0;
    if (FAILED(CreateVoiceBuffer(entry.name.c_str(), &sound, &speaker_volume)) || !sound)
        return false;
    const auto volume = std::int32_t(std::clamp<std::int64_t>(std::int64_t(entry.volume) * speaker_volume / 100, 0, 100));
    current_ = voice_ptr(sound, [](DSSound* released) { released->Release(); });
    currentName = entry.name;
    sound->SetName(entry.name.c_str());
    sound::set_sound_share(*sound, sound::kind_back_voice, volume);
    sound->SetVolume(channel_attenuation(back_voice_level, volume));
    sound->Play(false);
    return true;
}

void CBackVoice::Update(double dt)
{
    update_fades(dt);
    if (timer >= 0)
        timer -= dt;
    if (timer > 0 || (!current_ && !enabled))
        return;
    timer = check_interval;
    if (foreground_speaking()) {
        fade_out_current();
        return;
    }
    if (current_) {
        if (SoundPlaying(current_.get())) {
            if (settings.back_mute)
                fade_out_current();
            return;
        }
        current_.reset();
        currentName.clear();
    }
    if (enabled && !settings.back_mute && !entries.empty()) {
        for (std::size_t tries = 0; tries < entries.size(); ++tries)
            if (start(*next_entry()))
                return;
    }
    timer = retry_interval;
}

std::map<std::int32_t, std::unique_ptr<CBackVoice>>& back_voices()
{
    static std::map<std::int32_t, std::unique_ptr<CBackVoice>> channels;
    return channels;
}

void SetBackVoice(std::int32_t number, const std::vector<CBackVoice::entry_t>& lines)
{
    if (number == 0)
        return;
    std::unique_ptr<CBackVoice>& channel = back_voices()[number];
    if (!channel)
        channel = std::make_unique<CBackVoice>();
    channel->Stop();
    for (const CBackVoice::entry_t& line : lines)
        if (!line.name.empty())
            channel->entries.push_back(line);
    const scenario_progress_t& progress = scenario_progress();
    if (!progress.replayActive || progress.replayToChoice)
        channel->enabled = !channel->entries.empty();
}

void StopBackVoice(std::int32_t number)
{
    for (auto& [id, channel] : back_voices())
        if (number == 0 || id == number)
            channel->Stop();
}

void ExpireBackVoiceTimers()
{
    // Just below 0, so that every channel counts as due at its next update.
    for (auto& [id, channel] : back_voices())
        channel->timer = -std::numeric_limits<double>::min();
}

void EnableBackVoices()
{
    for (auto& [id, channel] : back_voices())
        channel->enabled = !channel->entries.empty();
}

void UpdateBackVoices(double dt)
{
    for (auto& [id, channel] : back_voices())
        channel->Update(dt);
}

} // namespace orvane::adv
