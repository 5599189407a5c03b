#pragma once
// The speakers of the scenario's voices: which speaker a voice file belongs to (by the prefix
// of its name), the reader's per-speaker settings kept in the settings sub-key "voice", the
// volume a voice plays at, and the last voice heard of each speaker.
#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace orvane::adv {

struct voice_speaker_t {
    int controlId = 0;     // the speaker's check box on the settings dialog's voice page
    bool hiddenUntilHeard = false;
    bool female = false;
    const char* prefix = nullptr; // of the voice file names
    const char* key = nullptr;    // the setting's value name
    bool genericGroup = false;
};

// The four speakers, then the unknown speaker (index 4).
inline constexpr int unknown_speaker = 4;
const std::array<voice_speaker_t, 5>& voice_speakers();

// The first speaker whose prefix begins the name (letter case aside), else the unknown one.
int FindVoiceSpeaker(const char* name);

inline constexpr std::uint32_t voice_speaker_off = 0x10000;
inline constexpr std::uint32_t voice_group_off = 0x20000;

// A speaker's setting: bits 0-15 the volume 0 ... 100, bit 16 the speaker switched off, bit 17
// its gender group switched off.
struct VOICE_SETTING {
    std::uint32_t notLoaded = 1;
    std::uint32_t word = 100;
};
std::array<VOICE_SETTING, 5>& voice_settings();

// Start-up: the group switches and the four speakers' stored words.
void load_voice_settings();
// The settings dialog changed a speaker's volume or switch (the registry is not written).
void SetVoiceSetting(int controlId, int volume, bool on);

// The volume (0 ... 100) a voice plays at; `remember` keeps it as its speaker's last voice. A
// speaker's first voice stores its setting, so the speaker counts as heard from then on.
std::int32_t GetVoiceVolume(const char* name, bool remember);

// The last voice asked for of each speaker, read from the registry on first use.
std::map<int, std::string>& GetVoiceSamples();
// Program exit: the last voices back into the registry.
void save_voice_samples();

} // namespace orvane::adv
