#include "support/sound/device_fixture.h"

#include "device/sound/volume.h"
#include "support/sound/fixtures.h"

#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

namespace dsound = platform::dsound;

const pcm_format_t mono16{1, 1, 44100, 88200, 2, 16};

DSSound* make_sound(std::size_t frames, std::int16_t value)
{
    std::vector<std::int16_t> samples(frames, value);
    DSSound* sound = nullptr;
    EXPECT_EQ(sound_device->CreateBuffer(&sound, dsound::DSBCAPS_CTRLVOLUME, &mono16, samples.data(),
                                         DWORD(samples.size() * 2)),
              S_OK);
    return sound;
}

LONG platform_volume(DSSound* sound)
{
    LONG volume = 1;
    sound->buffer->GetVolume(&volume);
    return volume;
}

bool alive(DSSound* sound)
{
    for (DSSound* live : sound_device->buffers)
        if (live == sound)
            return true;
    return false;
}

using DirectSoundTest = SoundTest;

TEST_F(DirectSoundTest, InitialisesOnTheDefaultDeviceWithoutDriverLines)
{
    ASSERT_NE(sound_device, nullptr);
    EXPECT_FALSE(sound_device->deviceGuid);
    EXPECT_TRUE(sound_device_list.empty());
    EXPECT_EQ(log_text().find("Sound Driver Name"), std::string::npos);
}

TEST_F(DirectSoundTest, TheDevicesReleaseDestroysEveryBufferWhateverItsCount)
{
    DSSound* held = make_sound(100, 1000);
    ++held->refCount;
    make_sound(100, 1000);
    ASSERT_EQ(sound_device->buffers.size(), 2u);
    sound_device->Release();
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(DirectSoundTest, AFreshDeviceCountsItsSoundsFromZero)
{
    make_sound(10, 0)->Release();
    ASSERT_EQ(DirectSound::Initialize(&timers), S_OK);
    EXPECT_EQ(make_sound(10, 0)->id, 0u);
}

TEST_F(DirectSoundTest, ReplacingTheDeviceWhileTwoSoundsFadeLeavesThemSilentForTheirHolders)
{
    DSSound* voice = make_sound(8192, 1000);
    DSSound* music = make_sound(8192, 1000);
    ++music->refCount; // a second holder
    for (DSSound* sound : {voice, music}) {
        ASSERT_EQ(sound->Play(true), S_OK);
        ASSERT_EQ(sound->FadeVolume(-10000, 1000), S_OK);
    }
    timers.fire(voice->id + sound_timer_base);

    ASSERT_EQ(DirectSound::Initialize(&timers), S_OK);
    for (DSSound* sound : {voice, music}) {
        EXPECT_EQ(sound->owner, sound_device);
        EXPECT_EQ(sound->GetStatus(), 0u) << "stopped";
        EXPECT_EQ(sound->Play(true), platform::dsound::DSERR_INVALIDCALL);
        for (int step = 0; step < 100; ++step) // the fades run out on the silent sounds
            timers.fire(sound->id + sound_timer_base);
        EXPECT_EQ(sound->volume, -10000);
    }
    DSSound* fresh = make_sound(10, 0);
    EXPECT_NE(fresh->id, voice->id);
    EXPECT_NE(fresh->id, music->id);

    voice->Release();
    EXPECT_EQ(music->Release(), 1);
    music->Release();
    EXPECT_EQ(sound_device->buffers, std::list<DSSound*>{fresh});
}

TEST_F(DirectSoundTest, ThePlayTimersStillEndTheSoundsOfAReplacedDevice)
{
    DSSound* deleted = make_sound(1000, 1000);
    DSSound* released = make_sound(1000, 1000);
    ++released->refCount; // another holder
    ASSERT_EQ(deleted->PlayAndDelete(), S_OK);
    ASSERT_EQ(released->PlayAndRelease(), S_OK);
    ASSERT_EQ(DirectSound::Initialize(&timers), S_OK);

    timers.fire(deleted->id + sound_timer_base);
    EXPECT_FALSE(alive(deleted));
    timers.fire(released->id + sound_timer_base);
    EXPECT_EQ(released->refCount, 1);
    EXPECT_TRUE(alive(released));
    released->Release();
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(DirectSoundTest, BuffersTakeSerialIdsAndTheDeviceCap)
{
    sound_device->maxVolume = -2000;
    DSSound* first = make_sound(100, 0);
    DSSound* second = make_sound(100, 0);
    EXPECT_EQ(first->id, 0u);
    EXPECT_EQ(second->id, 1u);
    EXPECT_EQ(platform_volume(first), -2000);
}

TEST_F(DirectSoundTest, SetVolumeWithTheStoredValueMakesNoPlatformCall)
{
    DSSound* sound = make_sound(100, 0);
    sound->buffer->SetVolume(-500);
    EXPECT_EQ(sound->SetVolume(0), S_OK);
    EXPECT_EQ(platform_volume(sound), -500);
}

TEST_F(DirectSoundTest, TheLowestOfVolumeCapAndDeviceCapIsHeard)
{
    sound_device->maxVolume = -2000;
    DSSound* sound = make_sound(8192, 16384);
    sound->SetVolume(-500);
    EXPECT_EQ(platform_volume(sound), -2000);
    sound->Play(true);
    const auto out = render(2048);
    EXPECT_NEAR(out[2000 * 2], 0.5f * 0.1f, 1e-4);
}

TEST_F(DirectSoundTest, FadeStepsAHundredTimesAndLandsOnTheTarget)
{
    DSSound* sound = make_sound(100, 0);
    ASSERT_EQ(sound->FadeVolume(-10000, 1000), S_OK);
    const auto timer = sound->id + sound_timer_base;
    ASSERT_TRUE(timers.has(timer));
    EXPECT_EQ(timers.timers[timer].interval, 10u);
    for (int i = 0; i < 99; ++i)
        timers.fire(timer);
    EXPECT_EQ(sound->volume, -9900);
    EXPECT_TRUE(timers.has(timer));
    timers.fire(timer);
    EXPECT_EQ(sound->volume, -10000);
    EXPECT_EQ(platform_volume(sound), -10000);
    EXPECT_FALSE(timers.has(timer));
}

TEST_F(DirectSoundTest, FadeEndsAtItsTargetOnTheOutput)
{
    DSSound* sound = make_sound(8192, 16384);
    sound->Play(true);
    sound->FadeVolume(-600, 500);
    for (int i = 0; i < 100; ++i)
        timers.fire(sound->id + sound_timer_base);
    const auto out = render(2048);
    EXPECT_NEAR(out[2000 * 2], 0.5f * 0.501187f, 1e-4);
}

TEST_F(DirectSoundTest, DurationAndRemainingTime)
{
    DSSound* sound = make_sound(44100, 0); // one second
    double seconds = -1.0;
    ASSERT_EQ(sound->GetDuration(&seconds), S_OK);
    EXPECT_DOUBLE_EQ(seconds, 1.0);
    ASSERT_EQ(sound->GetRemainingTime(&seconds), S_OK);
    EXPECT_DOUBLE_EQ(seconds, 1.0);

    sound->Play(false);
    render(11025);
    ASSERT_EQ(sound->GetRemainingTime(&seconds), S_OK);
    EXPECT_NEAR(seconds, 0.75, 1e-9);

    sound->Play(true);
    ASSERT_EQ(sound->GetRemainingTime(&seconds), S_OK);
    EXPECT_EQ(seconds, std::numeric_limits<double>::infinity());
}

TEST_F(DirectSoundTest, PlayAndDeleteFreesTheBufferOnceItHasEnded)
{
    DSSound* sound = make_sound(1000, 1000);
    const auto timer = sound->id + sound_timer_base;
    ASSERT_EQ(sound->PlayAndDelete(), S_OK);
    timers.fire(timer);
    EXPECT_TRUE(alive(sound)); // still playing
    render(2000);
    timers.fire(timer);
    EXPECT_FALSE(alive(sound));
    EXPECT_FALSE(timers.has(timer));
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(DirectSoundTest, PlayAndReleaseDropsOnlyTheHandedOverReference)
{
    DSSound* sound = make_sound(1000, 1000);
    ++sound->refCount; // another holder
    const auto timer = sound->id + sound_timer_base;
    ASSERT_EQ(sound->PlayAndRelease(), S_OK);
    render(2000);
    timers.fire(timer);
    ASSERT_TRUE(alive(sound));
    EXPECT_EQ(sound->refCount, 1);
    EXPECT_FALSE(timers.has(timer));
    EXPECT_EQ(sound->GetStatus(), 0u);
    sound->Release();
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(DirectSoundTest, ATimerWhoseBufferIsGoneDoesNothing)
{
    DSSound* sound = make_sound(100, 0);
    const auto timer = sound->id + sound_timer_base;
    sound->FadeVolume(-100, 100);
    auto proc = timers.timers[timer].proc;
    delete sound;
    EXPECT_FALSE(timers.has(timer));
    proc(timer);
    EXPECT_TRUE(sound_device->buffers.empty());
}

TEST_F(DirectSoundTest, NamesAreOwnedCopies)
{
    DSSound* sound = make_sound(10, 0);
    std::string text = "voice01";
    EXPECT_EQ(sound->SetName(text.c_str()), S_OK);
    text[0] = 'X';
    EXPECT_EQ(*sound->name, "voice01");
    EXPECT_EQ(sound->SetName(nullptr), E_OUTOFMEMORY);
    EXPECT_FALSE(sound->name);
}

TEST_F(DirectSoundTest, PlayWaveWithoutADeviceFailsQuietly)
{
    write_data("sound\\se001.wav", constant_wav(100, 100));
    DirectSound* device = sound_device;
    ASSERT_EQ(device->PlayWave(data_path("sound\\se001.wav").c_str(), -100, 0x80, 1.0f), S_OK);
    EXPECT_EQ(device->buffers.size(), 1u);
    sound_device = nullptr;
    EXPECT_EQ(device->PlayWave(data_path("sound\\se001.wav").c_str(), 0, 0x80, 1.0f), E_FAIL);
    sound_device = device;
}

TEST_F(DirectSoundTest, CreateWaveBufferPadsWhatTheDecoderDeliversShort)
{
    write_data("sound\\short.mp3", silent_mp3(10));
    DSSound* sound = nullptr;
    ASSERT_EQ(sound_device->CreateWaveBuffer(data_path("sound\\short.mp3").c_str(), &sound, 0x80, 1 << 20, 1.0f), S_OK);
    dsound::DSBCAPS caps{sizeof caps, 0, 0, 0, 0};
    sound->buffer->GetCaps(&caps);
    EXPECT_EQ(caps.dwBufferBytes, 1u << 20);
}

TEST_F(DirectSoundTest, CreateWaveBufferLogsAFileThatCannotBeDecoded)
{
    DSSound* sound = nullptr;
    EXPECT_EQ(sound_device->CreateWaveBuffer(data_path("sound\\none.wav").c_str(), &sound, 0x80, 0, 1.0f), E_FAIL);
    EXPECT_NE(log_text().find("DirectSound::CreateWaveBuffer: "), std::string::npos);
}

} // namespace
} // namespace orvane::test
