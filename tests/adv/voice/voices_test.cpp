#include "adv/voice/voices.h"

#include "adv/backlog/backlog.h"
#include "adv/message/message_hooks.h"
#include "adv/save/scenario_progress.h"
#include "adv/voice/scenario_sound_port.h"
#include "adv/scenario/scenario_state.h"
#include "adv/voice/voice_speakers.h"
#include "script/sound_port.h"
#include "device/sound/volume.h"
#include "foundation/settings/registry.h"
#include "support/temp_folder.h"

#include "adv/message_fixture.h"

#include <string>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class Voices : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        platform::registry::set_root(folder.path());
        adv::voice_settings() = {};
        adv::GetVoiceSamples().clear();
        saved_level = voice_level;
        voice_level = 10000;
    }
    void TearDown() override
    {
        adv::StopVoices();
        adv::voice_state() = {};
        adv::voice_settings() = {};
        adv::GetVoiceSamples().clear();
        voice_level = saved_level;
        platform::registry::set_root({});
        message_window_test::TearDown();
    }

    static std::uint32_t stored(const char* name)
    {
        std::uint32_t value = 0xDEADBEEF;
        reg_read_value("voice", name, &value, sizeof value);
        return value;
    }

    test::temp_folder folder;
    std::int32_t saved_level = 0;
};

TEST_F(Voices, TheSpeakerIsFoundByThePrefixWithoutLetterCase)
{
    const std::pair<const char*, int> cases[] = {{"Me0001", 0}, {"qe0002", 1}, {"XO_3", 2}, {"La4", 3},
                                                 {"Q", adv::unknown_speaker}, {"Zz01", adv::unknown_speaker},
                                                 {nullptr, adv::unknown_speaker}};
    for (const auto& [name, speaker] : cases)
        EXPECT_EQ(adv::FindVoiceSpeaker(name), speaker) << (name ? name : "null");
}

TEST_F(Voices, TheVolumeFollowsTheNameTheGroupSwitchesAndTheVoiceLevel)
{
    ASSERT_TRUE(reg_write_dword("voice", "female", 0));
    struct case_t {
        const char* name;
        int volume;
        const char* why;
    };
    const case_t cases[] = {
        {"_sys01", 100, "a name beginning with '_' always plays"},
        {"*Me01", 0, "a name beginning with '*' never plays"},
        {"", 0, "an empty name"},
        {"Qe001", 0, "the female group is off"},
        {"Xo001", 0, "the female group is off"},
        {"La001", 0, "the female group is off"},
        {"Me001", 100, "the male speaker stays"},
        {"Zz001", 100, "an unknown speaker is in the male group"},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(adv::GetVoiceVolume(c.name, false), c.volume) << c.name << ": " << c.why;
    EXPECT_EQ(stored("SELKA"), 100u | adv::voice_group_off) << "the first voice stores the speaker's setting";
    EXPECT_EQ(stored("MENS"), 100u);

    voice_level = 0;
    EXPECT_EQ(adv::GetVoiceVolume("Me001", false), 0);
    EXPECT_EQ(adv::GetVoiceVolume("_sys01", false), 100);
}

TEST_F(Voices, TheSettingsDialogChangesASpeakerAndStartUpReadsTheStoredWords)
{
    adv::GetVoiceVolume("Qe001", true);
    adv::SetVoiceSetting(1056, 40, true);
    EXPECT_EQ(adv::GetVoiceVolume("Qe002", false), 40);
    adv::SetVoiceSetting(1056, 150, false);
    EXPECT_EQ(adv::GetVoiceVolume("Qe002", false), 0);
    EXPECT_EQ(adv::voice_settings()[1].word, 100u | adv::voice_speaker_off);
    EXPECT_EQ(adv::GetVoiceSamples()[1], "Qe001") << "only a remembered voice is kept";

    ASSERT_TRUE(reg_write_dword("voice", "MENS", 50));
    ASSERT_TRUE(reg_write_dword("voice", "male", 0));
    adv::load_voice_settings();
    EXPECT_EQ(adv::voice_settings()[0].notLoaded, 0u);
    EXPECT_EQ(adv::voice_settings()[0].word, 50u | adv::voice_group_off);
    EXPECT_NE(adv::voice_settings()[2].notLoaded, 0u) << "no word stored for TOMIRE";

    adv::save_voice_samples();
    char sample[16] = {};
    ASSERT_TRUE(reg_read_value("voice", "S_SELKA", sample, sizeof sample));
    EXPECT_STREQ(sample, "Qe001");
}

TEST_F(Voices, AStoredWordOutsideItsRangesReadsAsTheDefault)
{
    struct case_t {
        std::uint32_t word;
        int volume;
        std::uint32_t stored_after;
    };
    const case_t cases[] = {
        {40, 40, 40},
        {0, 0, 0},
        {55 | adv::voice_speaker_off, 0, 55 | adv::voice_speaker_off},
        {101, 100, 100},
        {0xFFFF, 100, 100}, // a negative volume
        {0x7FFF, 100, 100},
        {40 | 0x40000, 100, 100}, // a bit the settings never set
        {0xFFFFFFFF, 100, 100},
    };
    for (const case_t& c : cases) {
        adv::voice_settings() = {};
        ASSERT_TRUE(reg_write_dword("voice", "MENS", c.word));
        adv::load_voice_settings();
        EXPECT_EQ(adv::GetVoiceVolume("Me001", false), c.volume) << std::hex << c.word;
        EXPECT_EQ(stored("MENS"), c.stored_after) << std::hex << c.word;
    }
}

TEST_F(Voices, WithoutASoundDeviceAVoiceFailsWhileAMutedOneHasNothingToPlay)
{
    ASSERT_EQ(sound_device, nullptr);
    EXPECT_FALSE(adv::PlayVoice("Me001"));
    EXPECT_TRUE(adv::voice_state().voiceStarted);
    EXPECT_TRUE(adv::PlayVoice("*Me001"));
    EXPECT_EQ(adv::GetVoiceTime("*Me001"), 0.0);
    adv::StopVoices();
    EXPECT_FALSE(adv::voice_state().voiceStarted);
}

TEST_F(Voices, TheBacklogReplaysWithItsMarkAndStopsEveryVoiceBeforeTheNext)
{
    adv::install_voices();
    const adv::backlog_voices_t& voices = adv::backlog_voices();
    EXPECT_EQ(voices.volume("Me001"), 100);
    EXPECT_EQ(voices.volume("*Me001"), 0);
    EXPECT_TRUE(voices.replay("*Me001"));
    EXPECT_FALSE(adv::voice_state().replayMark) << "set only around the replay";
    voices.stop_before_next();
    EXPECT_TRUE(adv::voice_state().stopBeforeNext);
    adv::StopVoices();
    EXPECT_FALSE(adv::voice_state().stopBeforeNext);
    EXPECT_FALSE(adv::ask_hook(adv::message_hooks().voice_playing));
}

TEST_F(Voices, PlayVoiceRecordsTheNameInThePendingRecordUnlessRecordingIsSuppressed)
{
    adv::install_sound_port();
    script::sound_port& port = script::ports::sound.get();
    adv::GetBacklog().pending = {};
    EXPECT_FALSE(port.playvoice("Me001", false)) << "no sound device";
    adv::scenario_state().recordSuppressed = 1;
    EXPECT_TRUE(port.playvoice("*Me002", false));
    adv::scenario_state().recordSuppressed = 0;
    adv::scenario_progress().replayActive = true;
    EXPECT_TRUE(port.playvoice("Me003", false)) << "a replay records the voice and plays nothing";
    EXPECT_EQ(adv::GetBacklog().pending.voices, (std::vector<std::string>{"Me001", "Me003"}));
    EXPECT_TRUE(port.is_onceplayvoice("Qe001")) << "no speaker waits to be heard";
    EXPECT_EQ(port.getvoicetime("*"), 0.0);
    adv::GetBacklog().Clear();
    script::ports::sound.uninstall();
}

} // namespace
