#include "adv/voice/back_voices.h"
#include "adv/backlog/backlog.h"
#include "adv/voice/scenario_music.h"
#include "adv/save/scenario_progress.h"
#include "adv/voice/scenario_sound_port.h"
#include "adv/voice/scenario_sounds.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/script_draws.h"
#include "adv/voice/voice_speakers.h"
#include "adv/voice/voices.h"
#include "device/sound/music.h"
#include "device/sound/volume.h"
#include "foundation/runtime/random.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "script/script_variables.h"
#include "script/sound_port.h"
#include "support/sound/device_fixture.h"
#include "support/temp_folder.h"

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <string>

using namespace orvane;

namespace {

constexpr std::size_t long_frames = 44100; // a second: plays through every check of a test
constexpr std::size_t short_frames = 100;  // over after one render
constexpr std::int16_t half_scale = 16384; // 0.5 on the output

// A sound on the scenario's loopback device, the settings store in a temporary folder and every
// scenario sound global back at its start.
class ScenarioSounds : public test::SoundTest {
protected:
    void SetUp() override
    {
        test::SoundTest::SetUp();
        platform::registry::set_root(folder.path());
        reset();
        adv::install_sound_port();
        program_random() = {1, 2, 3, 4};
    }
    void TearDown() override
    {
        reset();
        script::ports::sound.uninstall();
        platform::registry::set_root({});
        test::SoundTest::TearDown();
    }

    static void reset()
    {
        adv::back_voices().clear();
        adv::StopVoices();
        adv::StopAllSounds();
        adv::voice_state() = {};
        adv::voice_settings() = {};
        adv::GetVoiceSamples().clear();
        adv::scenario_state() = {};
        adv::scenario_progress() = {};
        adv::scenario_music() = {};
        adv::script_lots().clear();
        script::script_variables.clear();
    }

    void write_voice(const std::string& name, std::size_t frames, std::int16_t value = half_scale)
    {
        write_data("voice\\" + name + ".wav", test::constant_wav(frames, value));
    }
    void write_damaged(const std::string& relative) { write_data(relative, std::vector<std::uint8_t>(20, 1)); }
    void write_sound(const std::string& name)
    {
        write_data("sound\\" + name + ".wav", test::constant_wav(long_frames, half_scale));
    }

    // The left channel once the mixer has settled on a constant sound.
    float level()
    {
        const auto out = render(2048);
        return out[2000 * 2];
    }
    static float heard(LONG attenuation) { return 0.5f * float(std::pow(10.0, attenuation / 2000.0)); }

    script::sound_port& port() { return script::ports::sound.get(); }
    bool logged(const std::string& text) const { return log_text().find(text) != std::string::npos; }

    test::temp_folder folder;
};

// ---- music --------------------------------------------------------------------------------

TEST_F(ScenarioSounds, TheTrackAlreadyPlayingStartsAgainOnlyAfterALoad)
{
    write_data("music\\bgm03a.wav", test::constant_wav(short_frames, half_scale));
    port().playmusic(3, 1, 100);
    EXPECT_EQ(script::GetScriptVar("MusicNo"), 3);
    EXPECT_EQ(adv::scenario_music().playingNo, 3);
    ASSERT_FALSE(adv::scenario_music().musicPath.empty());

    adv::scenario_music().musicPath.clear(); // shows whether the next command starts the track
    port().playmusic(3, 1, 100);
    EXPECT_TRUE(adv::scenario_music().musicPath.empty()) << "the same track is not started again";

    adv::scenario_progress().musicForce = true; // as a load sets it
    port().playmusic(3, 1, 100);
    EXPECT_FALSE(adv::scenario_music().musicPath.empty());
    EXPECT_FALSE(adv::scenario_progress().musicForce) << "the flag serves one command";

    port().playmusic(0, 0, 100);
    EXPECT_EQ(script::GetScriptVar("MusicNo"), 0);
    EXPECT_EQ(adv::scenario_music().playingNo, 0);
}

TEST_F(ScenarioSounds, AReplayRecordsTheMusicAndItsEndLeavesTheLastState)
{
    struct case_t {
        const char* why;
        std::vector<int> commands; // a track to play, or 0 to stop
        int playing_after;
    };
    const case_t cases[] = {
        {"started during the replay", {4}, 4},
        {"started and stopped again", {4, 0}, 0},
        {"no music command keeps the track that played", {}, 2},
        {"a new track replaces the one that played", {5}, 5},
    };
    for (const case_t& c : cases) {
        reset();
        port().playmusic(2, 1, 100);
        adv::scenario_progress().replayActive = true;
        adv::BeginReplayMusic();
        for (int track : c.commands) {
            if (track)
                port().playmusic(track, 1, 80);
            else
                port().stopmusic();
        }
        EXPECT_EQ(adv::scenario_music().playingNo, 2) << c.why << ": nothing plays during the replay";
        adv::scenario_progress().replayActive = false;
        adv::RestoreSoundsAfterReplay();
        EXPECT_EQ(adv::scenario_music().playingNo, c.playing_after) << c.why;
        EXPECT_EQ(script::GetScriptVar("MusicNo"), c.playing_after) << c.why;
    }
}

TEST_F(ScenarioSounds, AMissingOrDamagedTrackPlaysNothingWithALogLine)
{
    settings.music_device = 1;
    ASSERT_TRUE(create_music_window(&timers));
    port().playmusic(7, 1, 100);
    EXPECT_TRUE(adv::scenario_music().musicPath.empty());
    EXPECT_EQ(script::GetScriptVar("MusicNo"), 7) << "the scene goes on as if it played";
    EXPECT_TRUE(logged("File not found. [")) << log_text();
    EXPECT_TRUE(logged("bgm07a")) << log_text();

    write_damaged("music\\bgm08a.wav");
    port().playmusic(8, 1, 100);
    port().stopmusic(); // waits for the stream, which has read the file by then
    EXPECT_TRUE(logged("bgm08a.wav): the file is shorter than its header.")) << log_text();
    EXPECT_EQ(script::GetScriptVar("MusicNo"), 0);
}

// ---- sound effects ------------------------------------------------------------------------

TEST_F(ScenarioSounds, TaggedSoundsLoopReplaceTheirTagAndStopByName)
{
    write_sound("rain");
    write_sound("wind");
    write_sound("bell");
    port().playsound("rain", "weather", 100, -1);
    ASSERT_EQ(adv::looping_sounds().size(), 1u) << "a tag without a loop count loops";
    port().playsound("wind", "weather", 100, -1);
    ASSERT_EQ(adv::looping_sounds().size(), 1u) << "the tag's sound is replaced";
    EXPECT_EQ(adv::looping_sounds()[0].file, "wind");

    port().playsound("bell", "", 100, -1);
    EXPECT_EQ(adv::looping_sounds().size(), 1u) << "without a tag it plays once";
    port().playsound("rain", "", 100, 1);
    EXPECT_EQ(adv::looping_sounds().size(), 2u) << "loop 1 loops without a tag";

    port().stopsound("weather");
    ASSERT_EQ(adv::looping_sounds().size(), 1u);
    EXPECT_EQ(adv::looping_sounds()[0].file, "rain");
    port().stopsound("");
    EXPECT_TRUE(adv::looping_sounds().empty());
}

TEST_F(ScenarioSounds, AReplayStartsOnlyLoopingSoundsAndItsEndStartsThemAgain)
{
    write_sound("rain");
    write_sound("bell");
    adv::scenario_progress().replayActive = true;
    port().playsound("bell", "", 100, 0);
    EXPECT_TRUE(sound_device->buffers.empty()) << "a one-shot sound is passed over";
    port().playsound("rain", "weather", 40, 1);
    ASSERT_EQ(adv::looping_sounds().size(), 1u);

    adv::scenario_progress().replayActive = false;
    adv::RestoreSoundsAfterReplay();
    ASSERT_EQ(adv::looping_sounds().size(), 1u);
    EXPECT_EQ(sound_device->buffers.size(), 1u) << "the replay's buffer made way for the new one";
    const adv::looping_sound_t& again = adv::looping_sounds()[0];
    EXPECT_EQ(again.tag, "weather");
    EXPECT_EQ(again.volume, 40);
    EXPECT_NEAR(level(), heard(LONG(std::int64_t(scale_sound_attenuation(se_level)) * 40 / 100 - 10000)), 1e-4);
}

TEST_F(ScenarioSounds, PausingStopsTheLoopsAndTheVoicesAndResumingPlaysTheLoops)
{
    write_sound("rain");
    write_voice("Qe01", long_frames);
    port().playsound("rain", "weather", 100, 1);
    ASSERT_TRUE(adv::PlayVoice("Qe01"));
    adv::PauseScenarioSounds(true);
    EXPECT_TRUE(adv::voice_state().playing.empty());
    EXPECT_FLOAT_EQ(level(), 0.0f);
    adv::PauseScenarioSounds(false);
    EXPECT_GT(level(), 0.0f);
}

TEST_F(ScenarioSounds, FadeSoundReachesItsShareOfTheSoundLevel)
{
    write_sound("rain");
    port().playsound("rain", "weather", 100, 1);
    port().fadesound("nothing", 10, 1.0); // no such sound: nothing happens
    port().fadesound("weather", 50, 1.0);
    DSSound* sound = adv::looping_sounds()[0].sound;
    for (int step = 0; step < 100; ++step)
        timers.fire(sound->id + sound_timer_base);
    EXPECT_EQ(sound->userWord2, 50u);
    EXPECT_NEAR(level(), heard(LONG(std::int64_t(scale_sound_attenuation(se_level)) * 50 / 100 - 10000)), 1e-4);
}

// ---- voices on the output -----------------------------------------------------------------

TEST_F(ScenarioSounds, AVoiceAtHalfItsSpeakersVolumeIsQuieterByTheVolumeRule)
{
    ASSERT_TRUE(reg_write_dword("voice", "SELKA", 50));
    adv::load_voice_settings();
    write_voice("Qe01", long_frames);
    write_voice("Xo01", long_frames);

    ASSERT_TRUE(adv::PlayVoice("Xo01"));
    const float full = level();
    EXPECT_NEAR(full, 0.5f, 1e-4);
    adv::StopVoices();
    ASSERT_TRUE(adv::PlayVoice("Qe01"));
    const float half = level();
    EXPECT_NEAR(half, heard(adv::channel_attenuation(voice_level, 50)), 1e-4);
    EXPECT_LT(half, full);
}

TEST_F(ScenarioSounds, VoicePowerDoublesTheVoice)
{
    constexpr std::int16_t quarter_scale = 8192;
    write_voice("Xo01", long_frames, quarter_scale);
    for (const bool power : {false, true}) {
        settings.voice_power = power;
        ASSERT_TRUE(adv::PlayVoice("Xo01"));
        EXPECT_NEAR(level(), power ? 0.5f : 0.25f, 1e-4) << power;
        adv::StopVoices();
    }
}

TEST_F(ScenarioSounds, FadeVoiceGivesEveryVoiceTheVolumeAndTheSameTarget)
{
    write_voice("Qe01", long_frames);
    write_voice("Xo01", long_frames);
    ASSERT_TRUE(adv::PlayVoice("Qe01"));
    ASSERT_TRUE(adv::PlayVoice("Xo01"));
    port().fadevoice(50, 1.0);
    const LONG target = adv::voice_state().currentVoiceLevel * 50 / 100 - 10000;
    for (DSSound* voice : adv::voice_state().playing) {
        EXPECT_EQ(voice->userWord2, 50u);
        EXPECT_EQ(voice->fadeTarget, target);
        EXPECT_EQ(timers.timers.at(voice->id + sound_timer_base).interval, 10u);
        for (int step = 0; step < 100; ++step)
            timers.fire(voice->id + sound_timer_base);
    }
    EXPECT_NEAR(level(), 2 * heard(target), 1e-4);
}

TEST_F(ScenarioSounds, WhileSkippingOnlyAForcedOrMissingVoiceReachesTheSoundLayer)
{
    struct case_t {
        const char* name;
        int skipping;
        bool force;
        bool answer;
        bool plays;
    };
    const case_t cases[] = {
        {"Qe01", 0, false, true, true},
        {"Qe01", 1, false, true, false},
        {"Qe01", 1, true, true, true},
        {"Qe09", 1, false, false, false}, // missing: the sound layer reports it
    };
    for (const case_t& c : cases) {
        reset();
        write_voice("Qe01", long_frames);
        adv::scenario_state().skipActive = c.skipping;
        EXPECT_EQ(port().playvoice(c.name, c.force), c.answer) << c.name << c.skipping << c.force;
        EXPECT_EQ(adv::scenario_state().skipActive, c.skipping) << "the skip mode comes back";
        EXPECT_EQ(adv::voice_state().playing.size(), c.plays ? 1u : 0u) << c.name << c.skipping << c.force;
        EXPECT_EQ(level() > 0.0f, c.plays) << c.name << c.skipping << c.force;
    }
}

TEST_F(ScenarioSounds, AMissingOrDamagedVoicePlaysNothingWithALogLine)
{
    write_damaged("voice\\Qe02.wav");
    EXPECT_FALSE(port().playvoice("Qe01", false));
    EXPECT_FALSE(port().playvoice("Qe02", false));
    EXPECT_TRUE(adv::voice_state().playing.empty());
    EXPECT_TRUE(logged("Qe01")) << log_text();
    EXPECT_TRUE(logged("Qe02.wav): the file is shorter than its header.")) << log_text();
}

TEST_F(ScenarioSounds, TwoVoicesPlayTogetherUntilTheNextVoiceAfterABacklogReplay)
{
    constexpr std::int16_t quarter_scale = 8192;
    for (const char* name : {"Qe01", "Xo01", "Me01", "Qe02"})
        write_voice(name, long_frames, quarter_scale);
    adv::install_voices();
    ASSERT_TRUE(adv::PlayVoice("Qe01"));
    ASSERT_TRUE(adv::PlayVoice("Xo01"));
    EXPECT_NEAR(level(), 0.5f, 1e-4) << "both are heard";

    ASSERT_TRUE(adv::backlog_voices().replay("Me01"));
    adv::backlog_voices().stop_before_next();
    ASSERT_EQ(adv::voice_state().playing.size(), 3u);
    EXPECT_EQ(*adv::voice_state().playing.back()->name, "@@Me01") << "a replayed voice carries the mark";

    ASSERT_TRUE(adv::PlayVoice("Qe02"));
    ASSERT_EQ(adv::voice_state().playing.size(), 1u);
    EXPECT_EQ(*adv::voice_state().playing[0]->name, "Qe02");
    EXPECT_NEAR(level(), 0.25f, 1e-4);
}

// ---- back voices --------------------------------------------------------------------------

TEST_F(ScenarioSounds, ABackVoiceChannelPlaysEachLineTwicePerRound)
{
    struct case_t {
        std::vector<std::string> lines;
        std::size_t picks;
        int each;
    };
    const case_t cases[] = {{{"Qe01"}, 3, 3}, {{"Qe01", "Qe02", "Qe03"}, 6, 2}};
    for (const case_t& c : cases) {
        reset();
        std::vector<adv::CBackVoice::entry_t> lines;
        for (const std::string& name : c.lines) {
            write_voice(name, short_frames);
            lines.push_back({name, 100});
        }
        adv::SetBackVoice(7, lines);
        adv::CBackVoice& channel = *adv::back_voices().at(7);
        std::map<std::string, int> played;
        for (std::size_t pick = 0; pick < c.picks; ++pick) {
            adv::UpdateBackVoices(0.5);
            ASSERT_NE(channel.current(), nullptr) << pick;
            ++played[channel.currentName];
            render(2 * short_frames); // the line ends
        }
        for (const std::string& name : c.lines)
            EXPECT_EQ(played[name], c.each) << name << " of " << c.lines.size();
    }
}

TEST_F(ScenarioSounds, AForegroundVoiceOfTheSameSpeakerFadesTheBackVoiceOut)
{
    struct case_t {
        const char* foreground;
        bool fades;
    };
    const case_t cases[] = {{"Qe90", true}, {"Xo90", false}, {"_sys", true}};
    for (const case_t& c : cases) {
        reset();
        write_voice("Qe01", long_frames);
        write_voice(c.foreground, long_frames, 0); // silent, so only the back voice is heard
        adv::SetBackVoice(1, {{"Qe01", 100}});
        adv::UpdateBackVoices(0);
        ASSERT_NE(adv::back_voices().at(1)->current(), nullptr);
        EXPECT_NEAR(level(), heard(adv::channel_attenuation(back_voice_level, 100)), 1e-4) << c.foreground;

        ASSERT_TRUE(port().playvoice(c.foreground, false));
        adv::UpdateBackVoices(0.01); // the command made the check due now
        for (int frame = 0; frame < 6; ++frame) // the fade-out takes half a second
            adv::UpdateBackVoices(0.1);
        if (c.fades)
            EXPECT_FLOAT_EQ(level(), 0.0f) << c.foreground;
        else
            EXPECT_GT(level(), 0.0f) << c.foreground;
    }
}

TEST_F(ScenarioSounds, ABackVoiceWithoutAPlayableLineTriesAgainAfterFiveSeconds)
{
    adv::SetBackVoice(1, {{"Qe01", 100}});
    adv::CBackVoice& channel = *adv::back_voices().at(1);
    adv::UpdateBackVoices(0);
    EXPECT_EQ(channel.current(), nullptr) << "the line's file is missing";
    write_voice("Qe01", long_frames);
    adv::UpdateBackVoices(4.9);
    EXPECT_EQ(channel.current(), nullptr) << "not before five seconds";
    adv::UpdateBackVoices(0.2);
    EXPECT_NE(channel.current(), nullptr);
}

TEST_F(ScenarioSounds, BackMuteFadesTheBackVoiceOutAndStartsNoOther)
{
    write_voice("Qe01", long_frames);
    adv::SetBackVoice(1, {{"Qe01", 100}});
    adv::UpdateBackVoices(0);
    ASSERT_NE(adv::back_voices().at(1)->current(), nullptr);
    EXPECT_GT(level(), 0.0f);

    settings.back_mute = true;
    for (int frame = 0; frame < 12; ++frame) // the next check, then the half-second fade
        adv::UpdateBackVoices(0.1);
    EXPECT_EQ(adv::back_voices().at(1)->current(), nullptr);
    EXPECT_FLOAT_EQ(level(), 0.0f);
    for (int frame = 0; frame < 60; ++frame)
        adv::UpdateBackVoices(0.1);
    EXPECT_EQ(adv::back_voices().at(1)->current(), nullptr) << "nothing starts while muted";
    EXPECT_FLOAT_EQ(level(), 0.0f);
}

TEST_F(ScenarioSounds, BackVoiceCommandsSkipEmptyNamesAndStopByNumber)
{
    port().backvoice(0, false, false, "Qe01", 100, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0);
    EXPECT_TRUE(adv::back_voices().empty()) << "number 0 does nothing";
    port().stopbackvoice(0); // no channels: nothing to do
    port().backvoice(2, false, false, "Qe01", 80, "", 0, nullptr, 0, "La01", 60, "", 0, "", 0, "", 0, "", 0, "", 0,
                     "", 0);
    port().backvoice(3, false, false, "Me01", 100, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0);
    const adv::CBackVoice& two = *adv::back_voices().at(2);
    ASSERT_EQ(two.entries.size(), 2u);
    EXPECT_EQ(two.entries[1].name, "La01");
    EXPECT_EQ(two.entries[1].volume, 60);
    EXPECT_TRUE(two.enabled);

    port().stopbackvoice(2);
    EXPECT_FALSE(two.enabled);
    EXPECT_TRUE(adv::back_voices().at(3)->enabled);
    port().stopbackvoice(0);
    EXPECT_FALSE(adv::back_voices().at(3)->enabled);
    EXPECT_EQ(adv::back_voices().size(), 2u) << "stopped channels stay";

    adv::scenario_progress().replayActive = true;
    port().backvoice(3, false, false, "Me01", 100, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0, "", 0);
    EXPECT_FALSE(adv::back_voices().at(3)->enabled) << "a replay to a saved page enables at its end";
    adv::EnableBackVoices();
    EXPECT_TRUE(adv::back_voices().at(3)->enabled);
}

// ---- random draws and stored values -------------------------------------------------------

TEST_F(ScenarioSounds, RandomStaysWithinItsBoundsWithoutOverflow)
{
    struct case_t {
        int a, b;
        long long lowest, highest;
    };
    const case_t cases[] = {
        {5, 5, 0, 4},     {0, 0, 0, 0},       {3, 1, 1, 3},       {-5, -5, 0, 4},
        {-3, 2, -3, 2},   {INT_MIN, INT_MAX, INT_MIN, INT_MIN},   {INT_MAX, INT_MAX, 0, INT_MAX - 1},
        {INT_MIN, INT_MIN, 0, INT_MAX}, {INT_MIN, 0, INT_MIN, 0}, {-1, INT_MAX, -1, INT_MAX},
    };
    for (const case_t& c : cases)
        for (int draw = 0; draw < 50; ++draw) {
            const long long value = port().random(c.a, c.b);
            EXPECT_GE(value, c.lowest) << c.a << ", " << c.b;
            EXPECT_LE(value, c.highest) << c.a << ", " << c.b;
        }
    for (int draw = 0; draw < 50; ++draw) {
        const double value = port().frandom(2, 2);
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 2.0);
        const double between = port().frandom(3, -1);
        EXPECT_GE(between, -1.0);
        EXPECT_LE(between, 3.0);
    }
}

TEST_F(ScenarioSounds, TheDrawListDrawsByWeight)
{
    struct case_t {
        const char* why;
        std::vector<std::pair<int, int>> lots;
        std::vector<int> possible;
        int total;
    };
    const case_t cases[] = {
        {"an empty list", {}, {-1}, 0},
        {"only zero weights", {{7, 0}, {8, 0}}, {-1}, 0},
        {"zero weights are never drawn", {{7, 0}, {9, 1}}, {9}, 1},
        {"every weighted value can come", {{1, 2}, {2, 3}}, {1, 2}, 5},
        // A draw lies below 2^31, inside the first weight; the sum is counted, not wrapped.
        {"weights whose sum passes 32 bits", {{1, INT_MAX}, {2, INT_MAX}, {3, INT_MAX}}, {1}, INT_MAX},
        {"a negative sum draws nothing", {{4, -5}, {5, 2}}, {-1}, -3},
    };
    for (const case_t& c : cases) {
        port().clearlot();
        for (const auto& [value, weight] : c.lots)
            port().setlot(value, weight);
        EXPECT_EQ(port().totallot(), c.total) << c.why;
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(port().getlot());
        EXPECT_EQ(seen, std::set<int>(c.possible.begin(), c.possible.end())) << c.why;
    }
    port().clearlot();
    EXPECT_EQ(port().getlot(), -1) << "after clearing";
}

TEST_F(ScenarioSounds, StoredValuesLiveInTheMainSettingsWhateverTheKeysCase)
{
    ASSERT_TRUE(reg_write_dword("main", "TextSpeed", 4)); // the settings' key exists already
    EXPECT_EQ(port().getregistry("Cleared"), 0);
    port().setregistry("Cleared", 3);
    EXPECT_EQ(port().getregistry("cleared"), 3);
    EXPECT_EQ(reg_read_main_dword("Cleared", 0), 3u) << "written beside the settings";
    EXPECT_EQ(reg_read_main_dword("TextSpeed", 0), 4u);
    // Read back as the flag word it is: all bits set is 4294967295, not -1.
    port().setregistry("Negative", -2);
    EXPECT_EQ(port().getregistry("Negative"), 4294967294u);
    ASSERT_TRUE(reg_write_dword("main", "Flags", 0xFFFFFFFFu));
    EXPECT_EQ(port().getregistry("Flags"), 4294967295u);
}

} // namespace
