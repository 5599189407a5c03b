#include "adv/voice/scenario_sound_port.h"

#include "adv/voice/back_voices.h"
#include "adv/backlog/backlog.h"
#include "adv/voice/scenario_music.h"
#include "adv/save/scenario_progress.h"
#include "adv/voice/scenario_sounds.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/script_draws.h"
#include "adv/voice/voice_speakers.h"
#include "adv/voice/voices.h"
#include "foundation/settings/registry.h"
#include "script/sound_port.h"

#include <limits>
#include <string_view>

namespace orvane::adv {

namespace {

// The scripts' own values live beside the settings in this sub-key.
constexpr const char* script_values_key = "Main";

class sound_port_t final : public script::sound_port {
public:
    void playmusic(int track, int mode, int volume) override { PlayMusic(track, mode, volume); }
    void stopmusic() override { StopMusic(); }
    void playsound(const char* file, const char* instance, int volume, int loop) override
    {
        PlaySound(file, instance, volume, loop);
    }
    void stopsound(const char* instance) override { StopSound(instance); }
    void fadesound(const char* sound, int volume, double seconds) override { FadeSound(sound, volume, seconds); }
    void volume(int percent, double seconds) override { SetMusicVolume(percent, seconds); }
    std::uint32_t getregistry(const char* name) override
    {
        return name ? reg_read_dword(script_values_key, name) : 0;
    }
    void setregistry(const char* name, int value) override
    {
        if (name)
            reg_write_dword(script_values_key, name, std::uint32_t(value));
    }
    int random(int a, int b) override { return ScriptRandom(a, b); }
    double frandom(double a, double b) override { return ScriptRandomReal(a, b); }
    void clearlot() override { script_lots().clear(); }
    void setlot(int value, int weight) override { script_lots().push_back({value, weight}); }
    int totallot() override
    {
        // The sum can pass the script number's range; it is clamped rather than wrapped.
        constexpr std::int64_t highest = std::numeric_limits<int>::max();
        constexpr std::int64_t lowest = std::numeric_limits<int>::min();
        return int(std::clamp(TotalLots(), lowest, highest));
    }
    int getlot() override { return DrawLot(); }

    bool playvoice(const char* voice, bool force) override
    {
        if (!scenario_state().recordSuppressed)
            GetBacklog().AddVoice(voice);
        if (scenario_progress().replayActive)
            return true;
        ExpireBackVoiceTimers();
        int& skipping = scenario_state().skipActive;
        const int was_skipping = skipping;
        if (force)
            skipping = 0;
        const bool played = PlayVoice(voice);
        skipping = was_skipping;
        return played;
    }
    void stopvoice() override
    {
        StopVoices();
        ExpireBackVoiceTimers();
    }
    double getvoicetime(const char* voice) override
    {
        const bool all = !voice || !*voice || std::string_view(voice) == "*";
        return GetVoiceTime(all ? nullptr : voice);
    }
    int getvoicevolume(const char* voice) override { return GetVoiceVolume(voice, true); }
    bool is_onceplayvoice(const char* voice) override
    {
        const int speaker = FindVoiceSpeaker(voice);
        const voice_speaker_t& row = voice_speakers()[std::size_t(speaker)];
        std::uint32_t word = 0;
        if (row.key && reg_read_value("voice", row.key, &word, sizeof word))
            return true;
        return !row.hiddenUntilHeard;
    }
    void fadevoice(int volume, double seconds) override { FadeVoices(volume, seconds); }
    void backvoice(int id, bool, bool, const char* voice1, int n1, const char* voice2, int n2, const char* voice3,
                   int n3, const char* voice4, int n4, const char* voice5, int n5, const char* voice6, int n6,
                   const char* voice7, int n7, const char* voice8, int n8, const char* voice9, int n9,
                   const char* voice10, int n10) override
    {
        std::vector<CBackVoice::entry_t> lines;
        const std::pair<const char*, int> pairs[] = {{voice1, n1}, {voice2, n2}, {voice3, n3}, {voice4, n4},
                                                     {voice5, n5}, {voice6, n6}, {voice7, n7}, {voice8, n8},
                                                     {voice9, n9}, {voice10, n10}};
        for (const auto& [name, volume] : pairs)
            if (name && *name)
                lines.push_back({name, volume});
        SetBackVoice(id, lines);
    }
    void stopbackvoice(int id) override { StopBackVoice(id); }
};

} // namespace

void install_sound_port()
{
    static sound_port_t port;
    script::ports::sound.install(port);
}

} // namespace orvane::adv
