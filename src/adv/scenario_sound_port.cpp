#include "adv/scenario_sound_port.h"

#include "adv/backlog.h"
#include "adv/scenario_progress.h"
#include "adv/scenario_state.h"
#include "adv/voice_speakers.h"
#include "adv/voices.h"
#include "foundation/registry.h"
#include "script/sound_port.h"

#include <string_view>

namespace orvane::adv {

namespace {

class sound_port_t final : public script::sound_port {
public:
    bool playvoice(const char* voice, bool force) override
    {
        if (!scenario_state().recordSuppressed)
            GetBacklog().AddVoice(voice);
        if (scenario_progress().replayActive)
            return true;
        int& skipping = scenario_state().skipActive;
        const int was_skipping = skipping;
        if (force)
            skipping = 0;
        const bool played = PlayVoice(voice);
        skipping = was_skipping;
        return played;
    }
    void stopvoice() override { StopVoices(); }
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
};

} // namespace

void install_sound_port()
{
    static sound_port_t port;
    script::ports::sound.install(port);
}

} // namespace orvane::adv
