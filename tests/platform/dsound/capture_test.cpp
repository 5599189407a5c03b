#include "platform/dsound/dsound.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace orvane::platform::dsound {
namespace {

constexpr std::int16_t level = 8192; // a quarter of full scale, exact as a float
constexpr DWORD sound_frames = 1000;

class OutputCapture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_output_capture(file.string())); }
    void TearDown() override
    {
        if (buffer)
            buffer->Release();
        if (device)
            device->Release();
        stop_output_capture();
    }

    void open_device() { ASSERT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DS_OK); }

    // Starts a mono sound of `sound_frames` frames at `level`.
    void play_sound()
    {
        const WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, output_rate, output_rate * 2, 2, 16, 0};
        const DSBUFFERDESC desc{sizeof(DSBUFFERDESC), DSBCAPS_CTRLVOLUME, sound_frames * 2, 0, &format};
        ASSERT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
        void *part1 = nullptr, *part2 = nullptr;
        DWORD bytes1 = 0, bytes2 = 0;
        ASSERT_EQ(buffer->Lock(0, sound_frames * 2, &part1, &bytes1, &part2, &bytes2, 0), DS_OK);
        const std::vector<std::int16_t> samples(sound_frames, level);
        std::memcpy(part1, samples.data(), bytes1);
        buffer->Unlock(part1, bytes1, part2, bytes2);
        ASSERT_EQ(buffer->Play(0, 0, 0), DS_OK);
    }

    // The left channel of every frame written so far.
    std::vector<float> captured_left() const
    {
        const std::string bytes = test::read_file_bytes(file);
        std::vector<float> left(bytes.size() / 8);
        for (std::size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], bytes.data() + i * 8, 4);
        return left;
    }

    test::temp_folder folder;
    std::filesystem::path file = folder / "capture.f32";
    IDirectSound8* device = nullptr;
    IDirectSoundBuffer8* buffer = nullptr;
};

// Frame N of the file is second N / 44100 of the caller's clock: a sound started when the clock
// read 0.01 s begins at frame 441 however the readings are spaced, and plays sample for sample.
TEST_F(OutputCapture, WritesTheMixInStepWithTheCallersClock)
{
    open_device();
    capture_output_until(0.01);
    play_sound();
    capture_output_until(0.02);
    capture_output_until(0.015); // a reading that went back writes nothing
    capture_output_until(0.1);

    const std::vector<float> left = captured_left();
    ASSERT_EQ(left.size(), 4410u);
    for (std::size_t i = 0; i < left.size(); ++i) {
        const bool sounding = i >= 441 && i < 441 + sound_frames;
        ASSERT_EQ(left[i], sounding ? level / 32768.0f : 0.0f) << "frame " << i;
    }
}

// Before the program opens its device the file keeps time with silence; the device opened then
// is a loopback device (no driver is listed) and its sound lands where the clock stood.
TEST_F(OutputCapture, KeepsTimeWithSilenceUntilTheDeviceIsOpened)
{
    EXPECT_TRUE(loopback_output_selected());
    EXPECT_EQ(enumerate_devices().size(), 1u);
    capture_output_until(0.05);
    open_device();
    play_sound();
    capture_output_until(0.1);

    const std::vector<float> left = captured_left();
    ASSERT_EQ(left.size(), 4410u);
    EXPECT_EQ(left[2204], 0.0f);
    EXPECT_EQ(left[2205], level / 32768.0f);
    EXPECT_EQ(left[2205 + sound_frames - 1], level / 32768.0f);
    EXPECT_EQ(left[2205 + sound_frames], 0.0f);
}

TEST(OutputCaptureFile, AFileThatCannotBeMadeIsRefusedAndLeavesTheOutputAlone)
{
    test::temp_folder folder;
    EXPECT_FALSE(start_output_capture((folder / "missing" / "capture.f32").string()));
    EXPECT_FALSE(loopback_output_selected());
    capture_output_until(1.0); // nothing to write to
}

} // namespace
} // namespace orvane::platform::dsound
