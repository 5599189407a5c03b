#include "support/sound/device_fixture.h"

#include "device/sound/music.h"
#include "device/sound/music_stream.h"
#include "platform/sys/clock.h"

#include <cmath>

namespace orvane::test {
namespace {

std::int16_t heard(const std::vector<float>& out, std::size_t frame) { return std::int16_t(std::lround(out[frame * 2] * 32768.0f)); }

class MusicTest : public SoundTest {
protected:
    // Plays a stream the way its thread does: a refill after every 100 ms of output.
    std::vector<float> stream_for(music_stream_t& stream, std::size_t steps)
    {
        std::vector<float> out;
        stream.step();
        for (std::size_t i = 0; i < steps; ++i) {
            const auto part = render(4410);
            out.insert(out.end(), part.begin(), part.end());
            stream.step();
        }
        return out;
    }

    // Waits (briefly) for the streaming thread to have started its track.
    bool wait_until_playing()
    {
        for (int i = 0; i < 200 && !music_state.playing; ++i)
            platform::sys::sleep_ms(5);
        return music_state.playing;
    }
};

TEST(MusicLoopPart, IsTheNameWithTheLetterBeforeTheDotIncremented)
{
    EXPECT_EQ(music_loop_part_name("x\\music\\bgm01a.wav"), "x\\music\\bgm01b.wav");
}

TEST_F(MusicTest, TheLoopPartFollowsTheIntroWithoutAGap)
{
    constexpr std::size_t intro = 25000, loop = 10000;
    write_data("music\\bgm01a.wav", ramp_wav(intro, 1));
    write_data("music\\bgm01b.wav", ramp_wav(loop, -20000));
    music_stream_t stream;
    ASSERT_TRUE(stream.open(resolve_music_path(1), music_intro_then_loop));
    EXPECT_TRUE(music_state.playing);
    EXPECT_EQ(music_state.currentName, music_loop_part_name(resolve_music_path(1)));
    const auto out = stream_for(stream, 45); // well past one lap of the ring
    for (std::size_t i = 0; i < out.size() / 2; ++i) {
        const auto expected = i < intro ? std::int16_t(1 + i) : std::int16_t(-20000 + std::int16_t((i - intro) % loop));
        ASSERT_EQ(heard(out, i), expected) << i;
    }
}

TEST_F(MusicTest, WithoutALoopPartTheIntroLoops)
{
    constexpr std::size_t intro = 30000;
    write_data("music\\bgm02a.wav", ramp_wav(intro, 1));
    music_stream_t stream;
    ASSERT_TRUE(stream.open(resolve_music_path(2), music_intro_then_loop));
    const auto out = stream_for(stream, 40);
    for (std::size_t i = 0; i < out.size() / 2; ++i)
        ASSERT_EQ(heard(out, i), std::int16_t(1 + i % intro)) << i;
}

TEST_F(MusicTest, AShortTrackIsLoadedWholeAndPlaysOnceOrLoops)
{
    write_data("music\\bgm03a.wav", ramp_wav(50000, 1)); // 100000 data bytes
    for (int mode : {music_play_once, music_loop_file}) {
        music_stream_t stream;
        ASSERT_TRUE(stream.open(resolve_music_path(3), mode));
        platform::dsound::DSBCAPS caps{sizeof caps, 0, 0, 0, 0};
        stream.sound->buffer->GetCaps(&caps);
        EXPECT_EQ(caps.dwBufferBytes, 100000u);
        EXPECT_EQ(stream.looping, mode == music_loop_file);
        const auto out = stream_for(stream, 14); // 61740 frames
        EXPECT_EQ(heard(out, 49999), std::int16_t(50000));
        EXPECT_EQ(heard(out, 50000), mode == music_loop_file ? 1 : 0) << mode;
        stream.close();
    }
}

TEST_F(MusicTest, ALongTrackPlayedOnceEndsInSilenceWhileTheRingRuns)
{
    constexpr std::size_t frames = 150000; // 300000 bytes, more than the ring
    write_data("music\\bgm04a.wav", ramp_wav(frames, 1, 0));
    music_stream_t stream;
    ASSERT_TRUE(stream.open(resolve_music_path(4), music_play_once));
    const auto out = stream_for(stream, 45);
    for (std::size_t i = 0; i < out.size() / 2; ++i)
        ASSERT_EQ(heard(out, i), i < frames ? 1 : 0) << i;
    EXPECT_NE(stream.sound->GetStatus() & platform::dsound::DSBSTATUS_PLAYING, 0u);
}

TEST_F(MusicTest, FadesStepEvery50Milliseconds)
{
    ASSERT_TRUE(create_music_window(&timers));
    ASSERT_EQ(music_state.currentVolume, 10000);
    fade_music(1000, 0);
    ASSERT_TRUE(timers.has(music_fade_timer));
    EXPECT_EQ(timers.timers[music_fade_timer].interval, 50u);
    timers.fire(music_fade_timer);
    EXPECT_EQ(music_state.currentVolume, 9500);
    for (int i = 1; i < 20; ++i)
        timers.fire(music_fade_timer);
    EXPECT_EQ(music_state.currentVolume, 0);
    EXPECT_FALSE(timers.has(music_fade_timer));

    fade_music(0, 7000);
    timers.fire(music_fade_timer);
    EXPECT_EQ(music_state.currentVolume, 7000);
    EXPECT_FALSE(timers.has(music_fade_timer));
}

TEST_F(MusicTest, StopEndsAnInterruptedFadeAtItsTarget)
{
    ASSERT_TRUE(create_music_window(&timers));
    fade_music(1000, 2000);
    timers.fire(music_fade_timer);
    stop_music();
    EXPECT_EQ(music_state.currentVolume, 2000);
    EXPECT_FALSE(timers.has(music_fade_timer));
}

TEST_F(MusicTest, TheWindowPlaysPausesAndStopsATrack)
{
    write_data("music\\bgm05a.wav", ramp_wav(200000, 1, 0));
    ASSERT_TRUE(create_music_window(&timers));
    const std::string path = resolve_music_path(5);

    // The scenario's protocol: paused, play, volume, resume.
    send_music_message(music_message_pause, 1, 0);
    send_music_message(music_message_play, music_loop_file, reinterpret_cast<std::intptr_t>(path.c_str()));
    ASSERT_TRUE(wait_until_playing());
    EXPECT_EQ(send_music_message(music_message_position, 0, 0), 0);
    send_music_message(music_message_volume, 5000, 0);
    send_music_message(music_message_pause, 0, 0);
    EXPECT_FALSE(music_state.paused);
    auto out = render(2048);
    EXPECT_NEAR(out[1000 * 2], 1.0f / 32768.0f * std::pow(10.0f, -999.0f / 2000.0f), 1e-6);

    // The same track again, in any case, is ignored.
    std::string upper = path;
    for (auto& c : upper)
        c = char(std::toupper(c));
    send_music_message(music_message_play, music_loop_file, reinterpret_cast<std::intptr_t>(upper.c_str()));
    EXPECT_TRUE(music_state.playing);

    send_music_message(music_message_stop, 0, 0);
    EXPECT_FALSE(music_state.playing);
    EXPECT_EQ(send_music_message(music_message_position, 0, 0), 0);
    EXPECT_EQ(sound_device->buffers.size(), 0u); // the thread released its ring
}

TEST_F(MusicTest, CdAudioIsAbsentAndRequestsAreIgnored)
{
    settings.music_device = 2;
    ASSERT_TRUE(create_music_window(&timers));
    EXPECT_TRUE(music_state.musicEnabled);
    EXPECT_EQ(send_music_message(music_message_play, 1, 3), 0);
    EXPECT_FALSE(music_state.playing);
    EXPECT_EQ(send_music_message(music_message_stop, 0, 0), 1);
    EXPECT_EQ(send_music_message(music_message_position, 0, 0), 0);
}

TEST_F(MusicTest, NoWindowWithoutADeviceOrWhenSwitchedOff)
{
    settings.music_device = 0;
    EXPECT_FALSE(create_music_window(&timers));
    EXPECT_FALSE(music_window_exists());
    settings.music_device = 1;
    DirectSound* device = sound_device;
    sound_device = nullptr;
    EXPECT_FALSE(create_music_window(&timers));
    sound_device = device;
    stop_music(); // without a window: nothing happens
    EXPECT_EQ(send_music_message(music_message_position, 0, 0), 0);
}

} // namespace
} // namespace orvane::test
