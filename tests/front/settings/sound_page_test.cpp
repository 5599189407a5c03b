// The sound page of the settings dialog: the rows' controls over the volumes and mutes, the
// levels they give, the previews and the relevelling of live sounds on the loopback output, and
// what the page stores and resets.
#include "front/settings/sound_page.h"

#include "adv/voice/scenario_sounds.h"
#include "adv/voice/voices.h"
#include "app/frame/scripted_frame.h"
#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"
#include "support/sound/device_fixture.h"
#include "effect/registry/effect_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace orvane;

namespace {

constexpr const char* sound_page_values[] = {"MasterVolume", "SoundVolume", "MusicVolume", "VoiceVolume",
                                             "BackVolume",   "MasterMute",  "SoundMute",   "MusicMute",
                                             "VoiceMute",    "BackMute",    "VoicePower",  "MusicDevice"};

class SoundPage : public test::SoundTest {
protected:
    void SetUp() override
    {
        test::SoundTest::SetUp();
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        delete_values();
        front::forget_back_voice_archive();
        page.body = front::draw_sound_page;
    }
    void TearDown() override
    {
        if (frame)
            front::close_sound_page();
        platform::win::clear_dialog_answers();
        delete_values();
        std::filesystem::remove(back_voice_archive());
        front::forget_back_voice_archive();
        test::SoundTest::TearDown();
    }
    static void delete_values()
    {
        for (const char* name : sound_page_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    // Opens the page and runs its first turn.
    test::scripted_frame_t& opened()
    {
        front::open_sound_page();
        frame.emplace(page);
        frame->turn();
        return *frame;
    }
    front::sound_rows_t& rows() { return front::sound_rows(); }
    std::filesystem::path back_voice_archive() const { return data_path("backvoice.pak"); }

    platform::win::dialog_t page;
    std::optional<test::scripted_frame_t> frame;
};

TEST_F(SoundPage, MasterMuteGreysEveryRowAndSilencesEveryLevelUntilItIsCleared)
{
    auto& page_frame = opened();
    page_frame.turn(front::master_volume_controls.mute);
    EXPECT_EQ(settings.master_mute, 1u);
    for (front::volume_t* row : {&rows().master, &rows().music, static_cast<front::volume_t*>(&rows().sound),
                                 static_cast<front::volume_t*>(&rows().voice), static_cast<front::volume_t*>(&rows().back)})
        EXPECT_TRUE(row->greyed());
    EXPECT_EQ(music_volume_value, 0);
    EXPECT_EQ(se_level, 0);
    EXPECT_EQ(voice_level, 0);
    EXPECT_EQ(back_voice_level, 0);
    // A greyed trackbar takes no move.
    page_frame.slide(front::sound_volume_controls.trackbar, 10);
    page_frame.turn();
    EXPECT_EQ(settings.sound_volume, 95u);

    page_frame.turn(front::master_volume_controls.mute);
    EXPECT_EQ(settings.master_mute, 0u);
    EXPECT_FALSE(rows().sound.greyed());
    EXPECT_EQ(music_volume_value, 3500);
    EXPECT_EQ(se_level, 9927);
    EXPECT_EQ(voice_level, 10000);
    EXPECT_EQ(back_voice_level, 10000);
}

TEST_F(SoundPage, AChannelMuteGreysItsOwnRowOnly)
{
    auto& page_frame = opened();
    page_frame.turn(front::voice_volume_controls.mute);
    EXPECT_TRUE(rows().voice.greyed());
    EXPECT_FALSE(rows().sound.greyed());
    EXPECT_EQ(voice_level, 0);
    EXPECT_EQ(se_level, 9927);
}

TEST_F(SoundPage, TypedVolumesAreReadAsNumbersUpTo100AndOtherTextPutsTheVolumeBack)
{
    struct typed_t {
        const char* text;
        std::uint32_t volume;
        const char* shown;
    };
    auto& page_frame = opened();
    for (const typed_t& typed : {typed_t{"abc", 95, "95"}, typed_t{"150", 100, "100"}, typed_t{"0", 0, "0"},
                                 typed_t{"", 0, "0"}, typed_t{"-5", 0, "0"}, typed_t{"42", 42, "42"},
                                 typed_t{"12345678", 100, "100"}}) {
        page_frame.type(typed.text, front::sound_volume_controls.edit);
        page_frame.turn();
        EXPECT_EQ(settings.sound_volume, typed.volume) << typed.text;
        EXPECT_EQ(rows().sound.edit_text(), typed.shown) << typed.text;
        EXPECT_EQ(rows().sound.position(), static_cast<int>(typed.volume)) << typed.text;
        EXPECT_EQ(se_level, volume_to_level(typed.volume / 100.0)) << typed.text;
    }
    EXPECT_EQ(settings.music_volume, 35u) << "another row's edit is untouched";
}

TEST_F(SoundPage, StoredVolumesOutOfRangeShowClampedAndStayUntilChanged)
{
    settings.master_volume = 150;
    settings.music_volume = static_cast<std::uint32_t>(-3);
    auto& page_frame = opened();
    EXPECT_EQ(rows().master.position(), 100);
    EXPECT_EQ(rows().master.edit_text(), "100");
    EXPECT_EQ(rows().music.position(), 0);
    page_frame.turn();
    EXPECT_EQ(settings.master_volume, 150u);
    page_frame.slide(front::music_volume_controls.trackbar, 20);
    page_frame.turn();
    EXPECT_EQ(settings.music_volume, 20u);
}

TEST_F(SoundPage, WithoutTheBackVoiceArchiveItsRowIsLeftOut)
{
    const std::string caption = platform::text::utf8_to_cp932("バックボイス");
    auto& page_frame = opened();
    EXPECT_EQ(std::count(page_frame.texts.begin(), page_frame.texts.end(), caption), 0);

    std::ofstream(back_voice_archive()) << "archive";
    page_frame.turn();
    EXPECT_EQ(std::count(page_frame.texts.begin(), page_frame.texts.end(), caption), 0) << "asked once";
    front::forget_back_voice_archive();
    page_frame.turn();
    EXPECT_EQ(std::count(page_frame.texts.begin(), page_frame.texts.end(), caption), 1);
}

TEST_F(SoundPage, ClosingStoresByTheStoreRuleAndTheResetDeletesEveryValue)
{
    ASSERT_TRUE(reg_write_dword("main", "MusicVolume", 60));
    ASSERT_TRUE(reg_write_dword("main", "MusicDevice", 0));
    settings.music_volume = 60;
    settings.music_device = 0;
    auto& page_frame = opened();
    page_frame.slide(front::music_volume_controls.trackbar, 35);
    page_frame.turn();
    page_frame.slide(front::sound_volume_controls.trackbar, 50);
    page_frame.turn(front::back_volume_controls.mute); // the row is not shown: nothing changes
    front::close_sound_page();
    EXPECT_EQ(reg_read_main_dword("MusicVolume", 0), 35u) << "a stored value set back to its default";
    EXPECT_EQ(reg_read_main_dword("SoundVolume", 0), 50u);
    for (const char* name : {"MasterVolume", "VoiceVolume", "BackVolume", "MasterMute", "BackMute", "VoicePower"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;

    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::master_volume_controls.mute);
    page_frame.turn(front::reset_sound_page_button);
    EXPECT_EQ(settings.master_mute, 0u);
    EXPECT_EQ(settings.sound_volume, 95u);
    EXPECT_EQ(settings.music_device, 1u);
    EXPECT_EQ(music_volume_value, 3500);
    EXPECT_EQ(se_level, 9927);
    EXPECT_FALSE(rows().master.greyed());
    for (const char* name : sound_page_values)
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
}

// A sound of the sound-effect kind playing behind the page follows the slider; a sound of
// another kind keeps its volume.
TEST_F(SoundPage, ALiveSoundOfTheRowsKindIsRelevelledAsTheSliderMoves)
{
    const pcm_format_t mono16{1, 1, 44100, 88200, 2, 16};
    std::vector<std::int16_t> samples(8192, 16384);
    DSSound* effect = nullptr;
    DSSound* voice = nullptr;
    sound_device->CreateBuffer(&effect, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
    sound_device->CreateBuffer(&voice, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
    effect->userWord1 = front::se_volume_t::sound_effects;
    effect->userWord2 = 50;
    voice->userWord1 = front::se_volume_t::voices;
    voice->userWord2 = 50;
    effect->Play(true);

    auto& page_frame = opened();
    page_frame.slide(front::sound_volume_controls.trackbar, 100);
    page_frame.turn();
    EXPECT_EQ(effect->volume, 10000 * 50 / 100 - 10000);
    EXPECT_NEAR(render(1024)[500 * 2], 0.5f * std::pow(10.0f, -5000.0f / 2000.0f), 1e-4);
    page_frame.slide(front::sound_volume_controls.trackbar, 50);
    page_frame.turn();
    const int level = 10000 + static_cast<int>(std::trunc(3320.0000000000005 * std::log10(0.5)));
    EXPECT_EQ(effect->volume, level * 50 / 100 - 10000);
    EXPECT_EQ(voice->volume, 10000 * 50 / 100 - 10000) << "another kind, levelled by its own row";
    effect->Release();
    voice->Release();
}

// Every way the game plays a sound marks it with its kind and its share of the channel, so the
// slider of its kind reaches it while it plays and the other slider leaves it alone.
TEST_F(SoundPage, EverySoundCarriesItsKindAndTheSliderOfItsKindReachesIt)
{
    write_data("sound\\rain.wav", test::constant_wav(1 << 16, 16384));
    write_data("sound\\se010.wav", test::constant_wav(1 << 16, 16384));
    write_data("voice\\Xo01.wav", test::constant_wav(1 << 16, 16384));
    const auto newest = [] { return sound_device->buffers.back(); };
    struct case_t {
        const char* what;
        std::function<DSSound*()> play;
        std::uint32_t kind;
        std::uint32_t percentage;
    };
    const case_t cases[] = {
        {"scenario sound",
         [] {
             adv::PlaySound("rain", "weather", 50, 1);
             return adv::looping_sounds().back().sound;
         },
         front::se_volume_t::sound_effects, 50},
        {"scenario voice",
         [] {
             adv::PlayVoice("Xo01");
             return adv::voice_state().playing.back();
         },
         front::se_volume_t::voices, 100},
        {"effect sound", [&] { PlaySe("se010", 40, 0.0); return newest(); }, front::se_volume_t::sound_effects, 40},
        {"game sound", [&] { play_sound_by_name("se010", 0.5f); return newest(); },
         front::se_volume_t::sound_effects, 50},
        {"game voice", [&] { sound::play_named_sound(sound::kind_voice, "Xo01", false, 1.0f, 0.0f); return newest(); },
         front::se_volume_t::voices, 100},
    };
    std::vector<DSSound*> playing;
    for (const case_t& c : cases) {
        DSSound* sound = c.play();
        ASSERT_NE(sound, nullptr) << c.what;
        EXPECT_EQ(sound->userWord1, c.kind) << c.what;
        EXPECT_EQ(sound->userWord2, c.percentage) << c.what;
        playing.push_back(sound);
    }
    auto& page_frame = opened();
    page_frame.slide(front::sound_volume_controls.trackbar, 50);
    page_frame.turn();
    const int half = 10000 + static_cast<int>(std::trunc(3320.0000000000005 * std::log10(0.5)));
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const bool effect = cases[i].kind == front::se_volume_t::sound_effects;
        if (effect) {
            EXPECT_EQ(playing[i]->volume, LONG(half * std::int64_t(cases[i].percentage) / 100 - 10000)) << cases[i].what;
        }
    }
    page_frame.slide(front::sound_volume_controls.trackbar, 100);
    page_frame.turn();
    page_frame.slide(front::voice_volume_controls.trackbar, 50);
    page_frame.turn();
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const bool voice = cases[i].kind == front::se_volume_t::voices;
        const std::int64_t level = voice ? half : 10000;
        EXPECT_EQ(playing[i]->volume, LONG(level * std::int64_t(cases[i].percentage) / 100 - 10000)) << cases[i].what;
    }
    adv::StopAllSounds();
    adv::StopVoices();
}

TEST_F(SoundPage, ADraggedSliderPreviewsItsSampleLoopingUntilReleased)
{
    write_data("sound\\se076.wav", test::constant_wav(4096, 16384));
    write_data("voice\\Xo00055.wav", test::constant_wav(4096, 8192));
    auto& page_frame = opened();
    page_frame.hold(front::sound_volume_controls.trackbar);
    page_frame.turn();
    ASSERT_TRUE(rows().sound.previewing());
    EXPECT_FALSE(rows().voice.previewing());
    // Longer than the sample: it loops, at the channel's level.
    const auto heard = render(10000);
    EXPECT_NEAR(heard[9000 * 2], 0.5f * std::pow(10.0f, float(se_level - 10000) / 2000.0f), 1e-4);
    page_frame.slide(front::sound_volume_controls.trackbar, 40);
    page_frame.turn();
    EXPECT_TRUE(rows().sound.previewing()) << "one preview while dragged";
    EXPECT_EQ(sound_device->buffers.size(), 1u);
    page_frame.release();
    page_frame.turn();
    EXPECT_FALSE(rows().sound.previewing());
    EXPECT_TRUE(sound_device->buffers.empty());

    // The voice row previews its own sample; closing the page stops it.
    page_frame.hold(front::voice_volume_controls.trackbar);
    page_frame.turn();
    EXPECT_TRUE(rows().voice.previewing());
    front::close_sound_page();
    EXPECT_FALSE(rows().voice.previewing());
}

TEST_F(SoundPage, TheLouderVoiceBoxSetsItsValueAndPlaysTheTestVoice)
{
    write_data("voice\\Qe00039.wav", test::constant_wav(4096, 8192));
    auto& page_frame = opened();
    page_frame.turn(front::voice_power_check);
    EXPECT_EQ(settings.voice_power, 1u);
    ASSERT_EQ(sound_device->buffers.size(), 1u);
    // Twice as loud as the sample, which is a quarter of full scale.
    EXPECT_NEAR(render(1024)[500 * 2], 0.5f, 1e-3);
    front::close_sound_page();
    EXPECT_EQ(reg_read_main_dword("VoicePower", 0), 1u);
}

} // namespace
