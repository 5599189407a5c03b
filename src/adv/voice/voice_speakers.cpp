#include "adv/voice/voice_speakers.h"

#include "device/sound/volume.h"
#include "foundation/settings/registry.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace orvane::adv {

namespace {

constexpr char voice_key[] = "voice";
constexpr std::uint32_t voice_volume_mask = 0xFFFF;
constexpr std::uint32_t sample_capacity = 1024;

// A group switch ("male" or "female"); on when absent.
bool group_on(bool female)
{
    std::uint32_t value = 1;
    reg_read_value(voice_key, female ? "female" : "male", &value, sizeof value);
    return value != 0;
}

// A stored word with a volume outside 0 ... 100 or with other bits set is none of ours.
bool valid_word(std::uint32_t word)
{
    return (word & ~(voice_volume_mask | voice_speaker_off | voice_group_off)) == 0 &&
           (word & voice_volume_mask) <= 100;
}

bool named(int speaker)
{
    return speaker >= 0 && speaker < unknown_speaker;
}

} // namespace

const std::array<voice_speaker_t, 5>& voice_speakers()
{
    static const std::array<voice_speaker_t, 5> table{{
        {1191, false, false, "Me", "MENS", true},
        {1056, false, true, "Qe", "SELKA", false},
        {1065, false, true, "Xo", "TOMIRE", false},
        {1192, false, true, "La", "LADIES", true},
        {0, false, false, nullptr, nullptr, false},
    }};
    return table;
}

int FindVoiceSpeaker(const char* name)
{
    if (!name)
        return unknown_speaker;
    for (int i = 0; i < unknown_speaker; ++i) {
        const char* prefix = voice_speakers()[std::size_t(i)].prefix;
        if (platform::text::compare_no_case(std::string_view(name).substr(0, std::strlen(prefix)), prefix) == 0)
            return i;
    }
    return unknown_speaker;
}

std::array<VOICE_SETTING, 5>& voice_settings()
{
    static std::array<VOICE_SETTING, 5> settings;
    return settings;
}

void load_voice_settings()
{
    const bool male = group_on(false), female = group_on(true);
    for (int i = 0; i < unknown_speaker; ++i) {
        const voice_speaker_t& speaker = voice_speakers()[std::size_t(i)];
        VOICE_SETTING& setting = voice_settings()[std::size_t(i)];
        std::uint32_t stored = 0;
        // A word that is not valid counts as none, so the speaker's first voice stores the default.
        const bool read = reg_read_value(voice_key, speaker.key, &stored, sizeof stored) && valid_word(stored);
        setting.notLoaded = !read;
        if (read)
            setting.word = stored;
        const bool group = speaker.female ? female : male;
        setting.word = group ? setting.word & ~voice_group_off : setting.word | voice_group_off;
    }
}

void SetVoiceSetting(int controlId, int volume, bool on)
{
    for (int i = 0; i < unknown_speaker; ++i) {
        const voice_speaker_t& speaker = voice_speakers()[std::size_t(i)];
        if (speaker.controlId != controlId)
            continue;
        std::uint32_t word = std::uint32_t(std::clamp(volume, 0, 100));
        if (!on)
            word |= voice_speaker_off;
        if (!group_on(speaker.female))
            word |= voice_group_off;
        voice_settings()[std::size_t(i)].word = word;
    }
}

std::int32_t GetVoiceVolume(const char* name, bool remember)
{
    if (!name || !*name)
        return 0;
    if (name[0] == '_')
        return 100;
    const int index = FindVoiceSpeaker(name);
    if (remember)
        GetVoiceSamples()[index] = name;
    VOICE_SETTING& setting = voice_settings()[std::size_t(index)];
    const voice_speaker_t& speaker = voice_speakers()[std::size_t(index)];
    if (setting.notLoaded) {
        setting.notLoaded = 0;
        setting.word = group_on(speaker.female) ? 100 : 100 | voice_group_off;
        if (named(index))
            reg_write_dword(voice_key, speaker.key, setting.word);
    }
    if (scale_sound_attenuation(voice_level) <= 0 || name[0] == '*' ||
        (setting.word & (voice_speaker_off | voice_group_off)))
        return 0;
    return std::int16_t(setting.word & voice_volume_mask);
}

std::map<int, std::string>& GetVoiceSamples()
{
    static std::optional<std::map<int, std::string>> samples;
    if (!samples) {
        samples.emplace();
        for (int i = 0; i < unknown_speaker; ++i) {
            char value[sample_capacity + 1] = {};
            const std::string name = std::string("S_") + voice_speakers()[std::size_t(i)].key;
            if (reg_read_value(voice_key, name, value, sample_capacity) && value[0])
                (*samples)[i] = value;
        }
    }
    return *samples;
}

void save_voice_samples()
{
    for (const auto& [speaker, voice] : GetVoiceSamples()) {
        if (!named(speaker))
            continue;
        const std::string name = std::string("S_") + voice_speakers()[std::size_t(speaker)].key;
        reg_write_value(settings_key::product, voice_key, name, REG_SZ, voice.c_str(), std::uint32_t(voice.size() + 1));
    }
}

} // namespace orvane::adv
