#include "support/sound/device_fixture.h"

#include "device/sound/decode_wave.h"
#include "platform/audio_codecs/wav.h"
#include "support/sound/fixtures.h"

#include <cstring>

namespace orvane::test {
namespace {

using DecodeWaveTest = SoundTest;

std::vector<std::uint8_t> bytes_of(std::initializer_list<std::int16_t> samples)
{
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.begin(), bytes.size());
    return bytes;
}

TEST_F(DecodeWaveTest, SizeCutsOrPadsTheWavData)
{
    write_data("a.wav", platform::audio_codecs::make_wav(1, 44100, 16, std::vector<std::uint8_t>(1000, 0x11)));
    const auto path = data_path("a.wav");
    struct Case {
        std::uint32_t size, length;
    };
    for (const auto& c : {Case{0, 1000}, Case{4096, 4096}, Case{100, 100}}) {
        pcm_format_t format{};
        std::vector<std::uint8_t> data;
        ASSERT_EQ(DirectSound::DecodeWave(path.c_str(), &format, &data, c.size, 1.0f), c.length);
        ASSERT_EQ(data.size(), c.length);
        const std::size_t filled = std::min<std::size_t>(1000, c.length);
        EXPECT_EQ(std::count(data.begin(), data.begin() + filled, 0x11), std::ptrdiff_t(filled));
        EXPECT_EQ(std::count(data.begin() + filled, data.end(), 0), std::ptrdiff_t(c.length - filled));
        EXPECT_EQ(format.formatTag, 1);
        EXPECT_EQ(format.avgBytesPerSec, 88200u);
    }
}

TEST_F(DecodeWaveTest, HeaderOnlyQueryAnswersTheDataLength)
{
    write_data("b.wav", constant_wav(5000, 3));
    EXPECT_EQ(DirectSound::DecodeWave(data_path("b.wav").c_str(), nullptr, nullptr, 0, 1.0f), 10000u);
}

TEST(Gain, ClampsAndTruncates)
{
    auto wide = bytes_of({20000, -20000, 1001});
    apply_gain(wide, 16, 2.0f);
    EXPECT_EQ(wide, bytes_of({32767, -32768, 2002}));
    auto halved = bytes_of({1001, -1001});
    apply_gain(halved, 16, 0.5f);
    EXPECT_EQ(halved, bytes_of({500, -500}));
    std::vector<std::uint8_t> narrow{200, 40, 128};
    apply_gain(narrow, 8, 2.0f);
    EXPECT_EQ(narrow, (std::vector<std::uint8_t>{255, 0, 128}));
}

TEST_F(DecodeWaveTest, AnId3TagLongerThanTheFileIsReadAsWav)
{
    auto file = constant_wav(100, 7);
    std::memcpy(file.data(), "ID3", 3);
    file[6] = 0x7F; // a tag far longer than the file
    write_data("c.wav", file);
    pcm_format_t format{};
    EXPECT_EQ(DirectSound::DecodeWave(data_path("c.wav").c_str(), &format, nullptr, 0, 1.0f), 200u);
}

TEST_F(DecodeWaveTest, DamagedWavFilesAreRefusedWithALogLine)
{
    auto overlong = constant_wav(100, 7);
    overlong[40] = 0xFF; // data length 255 + ... beyond the file
    overlong[41] = 0xFF;
    write_data("long.wav", overlong);
    write_data("tiny.wav", std::vector<std::uint8_t>(20, 1));
    std::vector<std::uint8_t> data;
    EXPECT_EQ(DirectSound::DecodeWave(data_path("long.wav").c_str(), nullptr, &data, 0, 1.0f), 0u);
    EXPECT_EQ(DirectSound::DecodeWave(data_path("long.wav").c_str(), nullptr, nullptr, 0, 1.0f), 0u);
    EXPECT_EQ(DirectSound::DecodeWave(data_path("tiny.wav").c_str(), nullptr, &data, 0, 1.0f), 0u);
    const auto log = log_text();
    EXPECT_NE(log.find("dslib:WAV Error(" + data_path("long.wav") + "): the data length exceeds the file."),
              std::string::npos);
    EXPECT_NE(log.find("dslib:WAV Error(" + data_path("tiny.wav") + "): the file is shorter than its header."),
              std::string::npos);
}

TEST_F(DecodeWaveTest, OggVorbisDecodesToPcm16)
{
    const auto pcm = sine_pcm16(4410, 2, 44100, 441.0, 0.5);
    write_data("d.ogg", encode_ogg(pcm, 2, 44100));
    pcm_format_t format{};
    std::vector<std::uint8_t> data;
    ASSERT_EQ(DirectSound::DecodeWave(data_path("d.ogg").c_str(), &format, &data, 0, 1.0f), 4410u * 4);
    EXPECT_EQ(data.size(), 4410u * 4);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, 44100u);
    EXPECT_EQ(format.blockAlign, 4);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.avgBytesPerSec, 176400u);
}

TEST_F(DecodeWaveTest, OggThatIsNotVorbisLogsTheVorbisError)
{
    write_data("e.ogg", ogg_with_packet("not a vorbis header"));
    std::vector<std::uint8_t> data;
    EXPECT_EQ(DirectSound::DecodeWave(data_path("e.ogg").c_str(), nullptr, &data, 0, 1.0f), 0u);
    EXPECT_NE(log_text().find("dslib:Ogg/Vorbis Error(" + data_path("e.ogg") +
                              "): Bitstream does not contain any Vorbis data."),
              std::string::npos);
}

TEST_F(DecodeWaveTest, MpegAfterAnId3TagDecodes)
{
    auto file = std::vector<std::uint8_t>{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    file.resize(30, 0);
    const auto frames = silent_mp3(8);
    file.insert(file.end(), frames.begin(), frames.end());
    write_data("f.mp3", file);
    pcm_format_t format{};
    std::vector<std::uint8_t> data;
    const auto length = DirectSound::DecodeWave(data_path("f.mp3").c_str(), &format, &data, 0, 1.0f);
    EXPECT_GT(length, 0u);
    EXPECT_EQ(length % (1152 * 4), 0u);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, 44100u);
}

TEST_F(DecodeWaveTest, MpegWithTheReservedRateCodeIsRefused)
{
    auto file = silent_mp3(4);
    file[2] = 0x9C; // sampling-frequency code 3
    write_data("g.mp3", file);
    EXPECT_EQ(DirectSound::DecodeWave(data_path("g.mp3").c_str(), nullptr, nullptr, 0, 1.0f), 0u);
    EXPECT_NE(log_text().find("dslib:MPEG Error(" + data_path("g.mp3") + "): damaged frame header."), std::string::npos);
}

TEST_F(DecodeWaveTest, MissingFileGivesNothing)
{
    EXPECT_EQ(DirectSound::DecodeWave(data_path("none.wav").c_str(), nullptr, nullptr, 0, 1.0f), 0u);
    EXPECT_EQ(DirectSound::DecodeWave(nullptr, nullptr, nullptr, 0, 1.0f), 0u);
}

} // namespace
} // namespace orvane::test
