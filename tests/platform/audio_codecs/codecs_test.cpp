#include "platform/audio_codecs/mpeg.h"
#include "platform/audio_codecs/vorbis.h"
#include "platform/audio_codecs/wav.h"
#include "support/sound/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace orvane::platform::audio_codecs {
namespace {

TEST(Wav, HeaderFieldsRoundTrip)
{
    const std::vector<std::uint8_t> samples(1000, 7);
    const auto file = make_wav(2, 22050, 16, samples);
    ASSERT_EQ(file.size(), 1044u);
    const auto header = read_wav_header(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->channels, 2);
    EXPECT_EQ(header->rate, 22050u);
    EXPECT_EQ(header->block_align, 4);
    EXPECT_EQ(header->bits, 16);
    EXPECT_EQ(header->data_length, 1000u);
    EXPECT_FALSE(read_wav_header(std::span(file).first(43)));
}

TEST(MpegHeader, ReadsTheTables)
{
    struct Case {
        std::uint8_t bytes[4];
        int version_row, layer_row, bitrate;
        std::uint32_t rate;
        std::uint16_t channels;
    };
    const Case cases[] = {
        {{0xFF, 0xFB, 0x90, 0x00}, 0, 2, 128, 44100, 2},   // MPEG-1 Layer III
        {{0xFF, 0xFD, 0x54, 0xC0}, 0, 1, 80, 48000, 1},    // MPEG-1 Layer II, mono
        {{0xFF, 0xFF, 0xE8, 0x40}, 0, 0, 448, 32000, 2},   // MPEG-1 Layer I
        {{0xFF, 0xF3, 0x80, 0xC0}, 1, 2, 64, 22050, 1},    // MPEG-2 Layer III
        {{0xFF, 0xE3, 0x58, 0x00}, 2, 0, 40, 8000, 2},     // MPEG-2.5: layer row taken as 0
        {{0xFF, 0xFB, 0xF0, 0x00}, 0, 2, 0, 44100, 2},     // bitrate index 15 reads 0
    };
    for (const auto& c : cases) {
        const auto header = read_mpeg_frame_header(c.bytes);
        ASSERT_TRUE(header) << int(c.bytes[1]);
        EXPECT_EQ(header->version_row, c.version_row);
        EXPECT_EQ(header->layer_row, c.layer_row);
        EXPECT_EQ(header->bitrate_kbps, c.bitrate);
        EXPECT_EQ(header->rate, c.rate);
        EXPECT_EQ(header->channels, c.channels);
    }
}

TEST(MpegHeader, RefusesReservedCodesAndShortInput)
{
    const std::uint8_t reserved_rate[] = {0xFF, 0xFB, 0x9C, 0x00};
    const std::uint8_t reserved_layer[] = {0xFF, 0xF9, 0x90, 0x00};
    const std::uint8_t no_sync[] = {0xFF, 0x7B, 0x90, 0x00};
    EXPECT_FALSE(read_mpeg_frame_header(reserved_rate));
    EXPECT_FALSE(read_mpeg_frame_header(reserved_layer));
    EXPECT_FALSE(read_mpeg_frame_header(no_sync));
    EXPECT_FALSE(read_mpeg_frame_header(std::span(reserved_rate).first(3)));
}

TEST(MpegDecode, SilentFramesGiveSilentPcm)
{
    const auto file = test::silent_mp3(10);
    const auto pcm = decode_mpeg(file);
    ASSERT_TRUE(pcm.ok) << pcm.error;
    EXPECT_EQ(pcm.rate, 44100u);
    EXPECT_EQ(pcm.channels, 2);
    ASSERT_GT(pcm.samples.size(), 0u);
    EXPECT_EQ(pcm.samples.size() % (1152 * 4), 0u);
    for (auto byte : pcm.samples)
        ASSERT_EQ(byte, 0);
}

TEST(MpegDecode, GarbageIsRefused)
{
    const std::vector<std::uint8_t> garbage(5000, 0x5A);
    const auto pcm = decode_mpeg(garbage);
    EXPECT_FALSE(pcm.ok);
    EXPECT_FALSE(pcm.error.empty());
}

TEST(Vorbis, DecodesAnEncodedSine)
{
    const std::size_t frames = 22050;
    const auto pcm = test::sine_pcm16(frames, 2, 44100, 441.0, 0.5);
    const auto file = test::encode_ogg(pcm, 2, 44100);
    vorbis_reader reader;
    ASSERT_EQ(reader.open(file.data(), file.size()), 0);
    EXPECT_EQ(reader.channels(), 2);
    EXPECT_EQ(reader.rate(), 44100);
    EXPECT_EQ(reader.pcm_total(), std::int64_t(frames));

    std::vector<std::uint8_t> decoded(frames * 4);
    std::size_t filled = 0;
    while (filled < decoded.size()) {
        const long got = reader.read(reinterpret_cast<char*>(decoded.data() + filled), int(decoded.size() - filled));
        if (got <= 0)
            break;
        filled += std::size_t(got);
    }
    EXPECT_EQ(filled, decoded.size());
    // Lossy, but the wave's peak survives.
    int peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t sample;
        std::memcpy(&sample, &decoded[i * 4], 2);
        peak = std::max(peak, std::abs(int(sample)));
    }
    EXPECT_NEAR(peak, 16384, 1000);
}

TEST(Vorbis, OpenReportsWhatIsNotVorbis)
{
    const std::vector<std::uint8_t> not_ogg(200, 1);
    vorbis_reader reader;
    EXPECT_LT(reader.open(not_ogg.data(), not_ogg.size()), 0);
    EXPECT_EQ(reader.channels(), 0);
}

} // namespace
} // namespace orvane::platform::audio_codecs
