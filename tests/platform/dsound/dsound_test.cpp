#include "platform/dsound/dsound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace orvane::platform::dsound {
namespace {

WAVEFORMATEX pcm16(std::uint16_t channels)
{
    const auto block = std::uint16_t(channels * 2);
    return {WAVE_FORMAT_PCM, channels, output_rate, output_rate * block, block, 16, 0};
}

class LoopbackDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        select_loopback_output(true);
        ASSERT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DS_OK);
    }
    void TearDown() override
    {
        for (auto* buffer : buffers)
            buffer->Release();
        if (device)
            device->Release();
        select_loopback_output(false);
    }

    IDirectSoundBuffer8* make_buffer(const std::vector<std::int16_t>& samples, std::uint16_t channels,
                                     DWORD flags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN)
    {
        const auto format = pcm16(channels);
        DSBUFFERDESC desc{sizeof(DSBUFFERDESC), flags, DWORD(samples.size() * 2), 0, &format};
        IDirectSoundBuffer8* buffer = nullptr;
        EXPECT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
        write(buffer, 0, samples);
        buffers.push_back(buffer);
        return buffer;
    }

    static void write(IDirectSoundBuffer8* buffer, DWORD offset, const std::vector<std::int16_t>& samples)
    {
        void *part1 = nullptr, *part2 = nullptr;
        DWORD bytes1 = 0, bytes2 = 0;
        ASSERT_EQ(buffer->Lock(offset, DWORD(samples.size() * 2), &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
        std::memcpy(part1, samples.data(), bytes1);
        if (bytes2)
            std::memcpy(part2, reinterpret_cast<const char*>(samples.data()) + bytes1, bytes2);
        ASSERT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), DS_OK);
    }

    // Interleaved stereo floats.
    std::vector<float> render(DWORD frames)
    {
        std::vector<float> out(std::size_t(frames) * 2);
        EXPECT_EQ(device->RenderLoopback(out.data(), frames), DS_OK);
        return out;
    }

    IDirectSound8* device = nullptr;
    std::vector<IDirectSoundBuffer8*> buffers;
};

std::vector<std::int16_t> constant(std::size_t frames, std::uint16_t channels, std::int16_t value)
{
    return std::vector<std::int16_t>(frames * channels, value);
}

TEST_F(LoopbackDevice, VolumeIsHundredthsOfADecibel)
{
    struct Case {
        LONG volume;
        float expected;
    };
    for (const auto& c : {Case{0, 0.5f}, Case{-600, 0.5f * 0.501187f}, Case{-2000, 0.05f}, Case{-10000, 0.0f}}) {
        auto* buffer = make_buffer(constant(4096, 2, 16384), 2);
        ASSERT_EQ(buffer->SetVolume(c.volume), DS_OK);
        ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
        auto out = render(2048);
        EXPECT_NEAR(out[2000 * 2], c.expected, 1e-4) << c.volume;
        EXPECT_NEAR(out[2000 * 2 + 1], c.expected, 1e-4) << c.volume;
        buffer->Stop();
    }
}

TEST_F(LoopbackDevice, PanAttenuatesTheOtherChannel)
{
    struct Case {
        LONG pan;
        float left, right;
    };
    for (const auto& c : {Case{0, 0.5f, 0.5f}, Case{-10000, 0.5f, 0.0f}, Case{10000, 0.0f, 0.5f},
                          Case{-2000, 0.5f, 0.05f}, Case{600, 0.5f * 0.501187f, 0.5f}}) {
        auto* mono = make_buffer(constant(4096, 1, 16384), 1);
        ASSERT_EQ(mono->SetPan(c.pan), DS_OK);
        ASSERT_EQ(mono->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
        auto out = render(2048);
        EXPECT_NEAR(out[1000 * 2], c.left, 1e-4) << c.pan;
        EXPECT_NEAR(out[1000 * 2 + 1], c.right, 1e-4) << c.pan;
        mono->Stop();
    }
}

TEST_F(LoopbackDevice, PlaysOnceSampleExactThenStops)
{
    std::vector<std::int16_t> ramp(3000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::int16_t(i * 10);
    auto* buffer = make_buffer(ramp, 1);
    ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    DWORD status = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING);

    auto out = render(4000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ASSERT_EQ(std::lround(out[i * 2] * 32768.0f), ramp[i]) << i;
    for (std::size_t i = ramp.size(); i < 4000; ++i)
        ASSERT_EQ(out[i * 2], 0.0f) << i;

    buffer->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    DWORD cursor = 1;
    buffer->GetCurrentPosition(&cursor, nullptr);
    EXPECT_EQ(cursor, 0u);
}

TEST_F(LoopbackDevice, LoopsWithoutAGapAndReportsTheCursor)
{
    std::vector<std::int16_t> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::int16_t(100 + i);
    auto* buffer = make_buffer(ramp, 1);
    ASSERT_EQ(buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    auto out = render(3500);
    for (std::size_t i = 0; i < 3500; ++i)
        ASSERT_EQ(std::lround(out[i * 2] * 32768.0f), ramp[i % 1000]) << i;

    DWORD status = 0, cursor = 0;
    buffer->GetStatus(&status);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    buffer->GetCurrentPosition(&cursor, nullptr);
    EXPECT_EQ(cursor, 500u * 2);
}

TEST_F(LoopbackDevice, StopKeepsThePositionAndPlayResumes)
{
    std::vector<std::int16_t> ramp(8000);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = std::int16_t(i);
    auto* buffer = make_buffer(ramp, 1);
    buffer->Play(0, 0, 0);
    render(1500);
    ASSERT_EQ(buffer->Stop(), DS_OK);
    DWORD cursor = 0;
    buffer->GetCurrentPosition(&cursor, nullptr);
    EXPECT_EQ(cursor, 1500u * 2);
    EXPECT_EQ(render(100)[50 * 2], 0.0f);

    buffer->Play(0, 0, 0);
    auto out = render(10);
    EXPECT_EQ(std::lround(out[0] * 32768.0f), 1500);
}

TEST_F(LoopbackDevice, StreamRingWrittenBehindTheCursorPlaysContinuously)
{
    // A 4096-frame ring refilled with a running counter wherever the cursor has passed.
    constexpr DWORD ring_frames = 4096;
    std::vector<std::int16_t> initial(ring_frames);
    std::int16_t next = 0;
    for (auto& s : initial)
        s = next++;
    auto* ring = make_buffer(initial, 1);
    ring->Play(0, 0, DSBPLAY_LOOPING);

    DWORD write_pos = 0;
    std::vector<float> heard;
    for (int step = 0; step < 40; ++step) {
        auto out = render(500);
        heard.insert(heard.end(), out.begin(), out.end());
        DWORD cursor = 0;
        ring->GetCurrentPosition(&cursor, nullptr);
        const DWORD free = (cursor + ring_frames * 2 - write_pos) % (ring_frames * 2);
        if (free == 0)
            continue;
        std::vector<std::int16_t> fill(free / 2);
        for (auto& s : fill)
            s = next++;
        write(ring, write_pos, fill);
        write_pos = cursor;
    }
    for (std::size_t i = 0; i < heard.size() / 2; ++i)
        ASSERT_EQ(std::lround(heard[i * 2] * 32768.0f), std::int16_t(i)) << i;
}

TEST_F(LoopbackDevice, RefusesWhatDirectSoundRefuses)
{
    auto format = pcm16(2);
    format.wBitsPerSample = 24;
    DSBUFFERDESC desc{sizeof(DSBUFFERDESC), DSBCAPS_CTRLVOLUME, 4096, 0, &format};
    IDirectSoundBuffer8* buffer = nullptr;
    EXPECT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DSERR_BADFORMAT);

    auto* plain = make_buffer(constant(64, 2, 0), 2, DSBCAPS_CTRLVOLUME);
    EXPECT_EQ(plain->SetPan(100), DSERR_CONTROLUNAVAIL);
    EXPECT_EQ(plain->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(plain->SetVolume(-10001), DSERR_INVALIDPARAM);
    void *part1 = nullptr, *part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    EXPECT_EQ(plain->Lock(256, 4, &part1, &bytes1, &part2, &bytes2, 0), DSERR_INVALIDPARAM);

    // A lock across the end wraps to the start.
    ASSERT_EQ(plain->Lock(200, 100, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
    EXPECT_EQ(bytes1, 56u);
    EXPECT_EQ(bytes2, 44u);
    plain->Unlock(part1, bytes1, part2, bytes2);
}

TEST(Enumeration, LoopbackReportsOnlyThePrimaryDriver)
{
    select_loopback_output(true);
    auto devices = enumerate_devices();
    select_loopback_output(false);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0].has_guid);
}

} // namespace
} // namespace orvane::platform::dsound
