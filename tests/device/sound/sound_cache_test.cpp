#include "support/sound/device_fixture.h"

#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"

#include "support/sound/fixtures.h"

#include <cmath>
#include <cstring>

namespace orvane::test {
namespace {

using PlayByName = SoundTest;

float attenuation_gain(LONG attenuation) { return std::pow(10.0f, float(attenuation) / 2000.0f); }

TEST_F(PlayByName, PlaysAtTheSoundEffectLevel)
{
    write_data("sound\\se001.wav", constant_wav(4096, 16384));
    const auto buffer = play_sound_by_name("se001");
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->name.view(), "SE001");
    EXPECT_EQ(buffer->kind, sound::kind_sound_effect);
    EXPECT_DOUBLE_EQ(buffer->duration, 4096.0 / 44100.0);
    const auto out = render(2048);
    EXPECT_NEAR(out[1000 * 2], 0.5f * attenuation_gain(9927 - 10000), 1e-4);
    EXPECT_NEAR(out[1000 * 2 + 1], 0.5f * attenuation_gain(9927 - 10000), 1e-4);
}

TEST_F(PlayByName, PrefersOggAndFallsBackToWav)
{
    write_data("sound\\se002.ogg", encode_ogg(sine_pcm16(4410, 1, 44100, 441.0, 0.5), 1, 44100));
    write_data("sound\\se002.wav", constant_wav(100, 1));
    write_data("sound\\se003.wav", constant_wav(100, 1));
    EXPECT_EQ(sound::get_sound_buffer(1, "se002", false)->length, 4410u * 2);
    EXPECT_EQ(sound::get_sound_buffer(1, "se003", false)->length, 200u);
}

TEST_F(PlayByName, NothingPlaysForNoFactorNoNameOrNoLevel)
{
    write_data("sound\\se001.wav", constant_wav(100, 100));
    EXPECT_FALSE(play_sound_by_name("se001", 0.0f));
    EXPECT_FALSE(play_sound_by_name(""));
    EXPECT_FALSE(play_sound_by_name("*"));
    EXPECT_FALSE(play_sound_by_name(nullptr));
    EXPECT_FALSE(play_sound_by_name("missing"));
    se_level = 0;
    EXPECT_FALSE(play_sound_by_name("se001"));
    EXPECT_TRUE(sound_device->buffers.empty());
    EXPECT_EQ(log_text().find("File not found"), std::string::npos);
}

TEST_F(PlayByName, StarNamesAVoiceFileAndSharesTheEntry)
{
    write_data("voice\\v01.wav", constant_wav(100, 100));
    const auto voice = play_sound_by_name("*v01");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->kind, sound::kind_voice);
    // The same name as a sound effect finds the voice's entry.
    EXPECT_EQ(sound::get_sound_buffer(1, "V01", false), voice);
}

TEST_F(PlayByName, FactorAboveOnePlaysTwoBuffersAtHalfEach)
{
    write_data("sound\\se001.wav", constant_wav(100, 100));
    se_level = 9000;
    std::vector<DSSound*> collected;
    ASSERT_TRUE(play_sound_by_name("se001", 1.5f, 0.0f, &collected));
    ASSERT_EQ(collected.size(), 2u);
    for (DSSound* instance : collected) {
        EXPECT_EQ(instance->volume, scale_attenuation(-1000, 0.75));
        EXPECT_EQ(instance->refCount, 1);
        instance->Release();
    }
}

TEST_F(PlayByName, PanPositionsBecomeDirectSoundPans)
{
    struct Case {
        float pan;
        LONG expected;
    };
    for (const auto& c : {Case{-1.0f, -10000}, Case{-2.0f, -10000}, Case{0.5f, 999}, Case{-0.5f, -999},
                          Case{1.0f, 10000}, Case{0.0f, 0}})
        EXPECT_EQ(sound::pan_to_dsound(c.pan), c.expected) << c.pan;

    write_data("sound\\se001.wav", constant_wav(4096, 16384));
    se_level = 10000;
    ASSERT_TRUE(play_sound_by_name("se001", 1.0f, -1.0f));
    const auto out = render(1024);
    EXPECT_NEAR(out[500 * 2], 0.5f, 1e-4);
    EXPECT_EQ(out[500 * 2 + 1], 0.0f);
}

TEST_F(PlayByName, TheLeastRecentlyUsedOf129NamesIsEvicted)
{
    for (int i = 0; i <= 128; ++i)
        write_data("sound\\s" + std::to_string(i) + ".wav", constant_wav(10, 1));
    const auto held = sound::get_sound_buffer(1, "s0", false);
    for (int i = 1; i < 128; ++i)
        ASSERT_TRUE(sound::get_sound_buffer(1, ("s" + std::to_string(i)).c_str(), false));
    sound::get_sound_buffer(1, "s1", false); // used again: s0 is now the oldest
    EXPECT_EQ(sound::sound_cache_size(), 128u);
    sound::get_sound_buffer(1, "s128", false);
    EXPECT_EQ(sound::sound_cache_size(), 128u);
    EXPECT_FALSE(sound::sound_cache_contains("s0"));
    EXPECT_TRUE(sound::sound_cache_contains("s1"));
    EXPECT_EQ(held->length, 20u); // a holder keeps its data
}

TEST_F(PlayByName, WithoutADeviceNamesAreCachedWithoutData)
{
    write_data("sound\\se001.wav", constant_wav(100, 100));
    DirectSound* device = sound_device;
    sound_device = nullptr;
    const auto buffer = sound::get_sound_buffer(1, "se001", false);
    sound_device = device;
    ASSERT_TRUE(buffer);
    EXPECT_TRUE(buffer->data.empty());
    EXPECT_FALSE(sound::play_buffer(buffer, 1.0f, 0.0f, 10000, nullptr));
}

TEST_F(PlayByName, SettingsChangesRecomputeTheFactor)
{
    write_data("voice\\v01.wav", constant_wav(100, 100));
    std::int32_t percent = 50;
    sound::set_voice_volume_query([&percent](const char*, bool) { return percent; });
    const auto voice = sound::get_sound_buffer(2, "v01", false);
    ASSERT_TRUE(sound::play_buffer(voice, 1.0f, 0.0f, 10000, nullptr));
    EXPECT_FLOAT_EQ(voice->effectiveFactor, 0.5f);
    percent = 0;
    EXPECT_TRUE(sound::play_buffer(voice, 1.0f, 0.0f, 10000, nullptr)); // cached
    sound::invalidate_sound_factors();
    EXPECT_FALSE(sound::play_buffer(voice, 1.0f, 0.0f, 10000, nullptr));
}

TEST_F(PlayByName, VoicePowerDoublesVoiceSamples)
{
    write_data("voice\\v01.wav", constant_wav(10, 1000));
    settings.voice_power = 1;
    const auto voice = sound::get_sound_buffer(2, "v01", false);
    ASSERT_TRUE(voice);
    std::int16_t first;
    std::memcpy(&first, voice->data.data(), 2);
    EXPECT_EQ(first, 2000);
}

} // namespace
} // namespace orvane::test
