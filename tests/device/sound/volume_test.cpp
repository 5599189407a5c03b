#include "support/sound/device_fixture.h"

#include "device/sound/sound_cache.h"
#include "device/sound/volume.h"
#include "device/sound/volume_reduction.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

TEST(VolumeScales, Conversions)
{
    EXPECT_EQ(volume_to_level(0.5), 9001);
    EXPECT_EQ(volume_to_level(0.001), 40);
    EXPECT_EQ(volume_to_level(0.0), 0);
    EXPECT_EQ(volume_to_level(1.5), 10000);
    EXPECT_EQ(linear_to_attenuation(0.001), -9960);
    EXPECT_EQ(linear_to_attenuation(0.0009), -10000);
    EXPECT_EQ(linear_to_attenuation(-1.0), -10000);
    EXPECT_EQ(linear_to_attenuation(1.0), 0);
    EXPECT_EQ(scale_attenuation(-2000, 2.0), -1000);
    EXPECT_EQ(scale_attenuation(-10000, 5.0), -10000);
    EXPECT_EQ(scale_attenuation(0, 0.5), -999);
    EXPECT_DOUBLE_EQ(attenuation_to_linear(-10000), 0.0);
    EXPECT_DOUBLE_EQ(attenuation_to_linear(5), 1.0);
    EXPECT_NEAR(attenuation_to_linear(-1000), 0.4998, 1e-4);
}

using ChannelLevels = SoundTest;

// Every channel level over a table of master and channel values: the music level linear, the
// others on the 3320 · log10 curve (truncated; 0 below -9999), computed here from the rule; the
// products may round the other way, so a level may differ by one.
TEST_F(ChannelLevels, LevelsOverMasterAndChannelValues)
{
    const auto curve = [](double x) {
        if (x <= 0.0)
            return 0;
        if (x >= 1.0)
            return 10000;
        const int b = static_cast<int>(3320.0 * std::log10(x));
        return b >= 0 ? 10000 : b < -9999 ? 0 : b + 10000;
    };
    auto& s = settings;
    for (const std::uint32_t master : {0u, 1u, 50u, 100u, 150u})
        for (const std::uint32_t channel : {0u, 1u, 35u, 50u, 95u, 100u}) {
            s.master_volume = master;
            s.music_volume = s.sound_volume = s.voice_volume = s.back_volume = channel;
            const double x = std::clamp(double(master) * channel / 10000.0, 0.0, 1.0);
            EXPECT_NEAR(music_volume_level(100.0), std::clamp(static_cast<int>(x * 10000.0), 0, 10000), 1)
                << master << " " << channel;
            for (auto level : {se_volume_level, voice_volume_level, back_volume_level})
                EXPECT_NEAR(level(100.0), curve(x), 1) << master << " " << channel;
        }
    s.master_volume = 50;
    s.sound_volume = 95;
    EXPECT_EQ(se_volume_level(100.0), 8927);
}

TEST_F(ChannelLevels, DefaultsAndMute)
{
    master_volume_notify(volume_notify_t::apply);
    EXPECT_EQ(music_volume_value, 3500);
    EXPECT_EQ(se_level, 9927);
    EXPECT_EQ(voice_level, 10000);
    EXPECT_EQ(music_volume_notify(volume_notify_t::level), 3500);
    EXPECT_EQ(sound_volume_notify(volume_notify_t::level), 9927);

    settings.master_mute = 1;
    master_volume_notify(volume_notify_t::apply);
    EXPECT_EQ(music_volume_value, 0);
    EXPECT_EQ(se_level, 0);
    EXPECT_EQ(voice_level, 0);
    EXPECT_EQ(back_voice_level, 0);
    for (auto notify : {master_volume_notify, music_volume_notify, sound_volume_notify, voice_volume_notify,
                        back_volume_notify})
        EXPECT_EQ(notify(volume_notify_t::muted), 1);
}

TEST_F(ChannelLevels, ResetRestoresEachDefault)
{
    auto& s = settings;
    s.master_volume = s.music_volume = s.sound_volume = s.voice_volume = s.back_volume = 7;
    s.music_mute = s.sound_mute = 1;
    for (auto notify : {master_volume_notify, music_volume_notify, sound_volume_notify, voice_volume_notify,
                        back_volume_notify})
        EXPECT_EQ(notify(volume_notify_t::reset), 0);
    EXPECT_EQ(s.master_volume, 100);
    EXPECT_EQ(s.music_volume, 35);
    EXPECT_EQ(s.sound_volume, 95);
    EXPECT_EQ(s.voice_volume, 100);
    EXPECT_EQ(s.back_volume, 100);
    EXPECT_EQ(s.music_mute + s.sound_mute, 0);
}

TEST_F(ChannelLevels, LevelScopeLowersAndRestores)
{
    const sound_level_scope_t half(0.5f);
    EXPECT_EQ(se_level, se_volume_level(50.0));
    EXPECT_EQ(voice_level, voice_volume_level(50.0));
    half.restore();
    EXPECT_EQ(se_level, 9927);
    const sound_level_scope_t silent(0.0f);
    EXPECT_EQ(se_level, 0);
    silent.restore();
    const sound_level_scope_t full(1.0f);
    EXPECT_EQ(se_level, 9927);
}

TEST_F(ChannelLevels, ReductionsLowerTheirChannels)
{
    const auto music = add_volume_reduction(0.5, reduce_music);
    const auto sound = add_volume_reduction(0.25, reduce_sound);
    EXPECT_TRUE(current_volume_reduction().music);
    EXPECT_TRUE(current_volume_reduction().sound);
    EXPECT_DOUBLE_EQ(music_factor(), 0.5);
    EXPECT_DOUBLE_EQ(sound_factor(), 0.25);
    EXPECT_EQ(scale_music_volume(), 1750);
    EXPECT_EQ(scale_sound_attenuation(10000), volume_to_level(0.25));
    remove_volume_reduction(sound);
    EXPECT_DOUBLE_EQ(sound_factor(), 1.0);
    EXPECT_FALSE(current_volume_reduction().sound);
    remove_volume_reduction(music);

    const auto above_one = add_volume_reduction(1.2, reduce_music | reduce_sound);
    EXPECT_FALSE(current_volume_reduction().music);
    remove_volume_reduction(above_one);
    EXPECT_EQ(add_volume_reduction(std::nan(""), reduce_music), 0u);
}

TEST_F(ChannelLevels, ARequestTakesANewFactorInPlace)
{
    const auto fading = add_volume_reduction(1.0, reduce_music);
    EXPECT_FALSE(current_volume_reduction().music);
    set_volume_reduction(fading, 0.25);
    EXPECT_DOUBLE_EQ(music_factor(), 0.25);
    set_volume_reduction(fading, -3.0);
    EXPECT_DOUBLE_EQ(music_factor(), 0.0) << "clamped into [0, 1]";
    set_volume_reduction(fading, std::nan(""));
    EXPECT_DOUBLE_EQ(music_factor(), 0.0) << "a NaN factor changes nothing";
    set_volume_reduction(fading, 1.0);
    EXPECT_FALSE(current_volume_reduction().music);
    remove_volume_reduction(fading);
    set_volume_reduction(fading, 0.5);
    EXPECT_FALSE(current_volume_reduction().music) << "a removed request stays gone";
}

TEST_F(ChannelLevels, DeviceCapSilencesEveryBufferAndRestoresThem)
{
    const pcm_format_t mono16{1, 1, 44100, 88200, 2, 16};
    std::vector<std::int16_t> samples(8192, 16384);
    DSSound* a = nullptr;
    DSSound* b = nullptr;
    sound_device->CreateBuffer(&a, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
    sound_device->CreateBuffer(&b, 0x80, &mono16, samples.data(), DWORD(samples.size() * 2));
    b->SetVolume(-600);
    a->Play(true);
    b->Play(true);
    set_sound_volume_cap(-10000);
    EXPECT_EQ(render(2048)[2000 * 2], 0.0f);
    set_sound_volume_cap(0);
    EXPECT_NEAR(render(2048)[2000 * 2], 0.5f + 0.5f * 0.501187f, 1e-4);
    EXPECT_EQ(sound_volume_cap(), 0);
}

TEST_F(ChannelLevels, DuckingLowersAPlayingSoundEffect)
{
    write_data("sound\\se001.wav", constant_wav(8192, 16384));
    se_level = 10000;
    ASSERT_TRUE(play_sound_by_name("se001"));
    EXPECT_NEAR(render(2048)[1000 * 2], 0.5f, 1e-4);

    const auto duck = add_volume_reduction(0.5, reduce_sound);
    ASSERT_TRUE(play_sound_by_name("se001"));
    auto out = render(7000);
    // The first copy ends at 8192 frames; the ducked one alone is heard after it.
    const float ducked = std::pow(10.0f, float(scale_sound_attenuation(10000) - 10000) / 2000.0f) * 0.5f;
    EXPECT_NEAR(out[6500 * 2], ducked, 1e-4);
    remove_volume_reduction(duck);
}

} // namespace
} // namespace orvane::test
