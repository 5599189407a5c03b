#include "platform/audio_codecs/wav.h"
#include "sounds/tone_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

using namespace orvane;

namespace {

// Sign changes from negative to positive over a stretch of samples.
int rising_crossings(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last)
{
    int count = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++count;
    return count;
}

TEST(ToneSource, ToneHasItsLengthPitchAndQuietEnds)
{
    const auto sound = tools::tones_from_text("rate 8000\ntone 100 500 sine 440 440 0.5\n", "a.tone");
    EXPECT_EQ(sound.rate, 8000u);
    ASSERT_EQ(sound.samples.size(), 8000u * 600 / 1000 + 1);
    // Silent before the tone starts; no click at its start or end.
    for (std::size_t i = 0; i < 800; ++i)
        ASSERT_EQ(sound.samples[i], 0) << i;
    EXPECT_LT(std::abs(sound.samples[801]), 2000);
    EXPECT_LT(std::abs(sound.samples[4799]), 200);
    // 440 Hz over 0.2 s in the middle of the tone.
    EXPECT_NEAR(rising_crossings(sound.samples, 1600, 3200), 88, 1);
    int peak = 0;
    for (auto s : sound.samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak, 16384, 200);
}

TEST(ToneSource, GlidesAddAndNoiseRepeats)
{
    const auto glide = tools::tones_from_text("rate 8000\ntone 0 1000 square 100 300 0.2\n", "a.tone");
    EXPECT_NEAR(rising_crossings(glide.samples, 0, 1600), 24, 2);  // about 120 Hz early on
    EXPECT_NEAR(rising_crossings(glide.samples, 4000, 5600), 44, 2); // about 220 Hz later
    const auto one = tools::tones_from_text("tone 0 50 triangle 500 500 0.3\n", "a.tone");
    const auto two = tools::tones_from_text("tone 0 50 triangle 500 500 0.3\ntone 0 50 triangle 500 500 0.3\n", "a.tone");
    ASSERT_EQ(one.samples.size(), two.samples.size());
    EXPECT_EQ(one.rate, 22050u);
    for (std::size_t i = 0; i < one.samples.size(); ++i)
        EXPECT_NEAR(two.samples[i], 2 * one.samples[i], 2) << i;
    const auto noise = tools::tones_from_text("tone 0 50 noise 1 1 1\n", "a.tone");
    EXPECT_EQ(noise.samples, tools::tones_from_text("tone 0 50 noise 1 1 1\n", "b.tone").samples);
    const auto loud = tools::tones_from_text("tone 0 50 square 100 100 1\ntone 0 50 square 100 100 1\n", "a.tone");
    for (auto s : loud.samples)
        ASSERT_LE(std::abs(int(s)), 32767);
}

TEST(ToneSource, WavFileCarriesTheSamples)
{
    const auto sound = tools::tones_from_text("rate 11025\ntone 0 10 sine 1000 1000 1\n", "a.tone");
    const auto wav = tools::encode_wav(sound);
    const auto header = platform::audio_codecs::read_wav_header(wav);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->channels, 1);
    EXPECT_EQ(header->rate, 11025u);
    EXPECT_EQ(header->bits, 16);
    EXPECT_EQ(header->data_length, sound.samples.size() * 2);
    ASSERT_EQ(wav.size(), platform::audio_codecs::wav_header_size + sound.samples.size() * 2);
    const std::size_t i = 20;
    EXPECT_EQ(std::int16_t(wav[44 + 2 * i] | wav[45 + 2 * i] << 8), sound.samples[i]);
}

TEST(ToneSource, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"tone 0 10 sine 1 1 1\nrate 8000\n", "a.tone(2): error: \"rate\" comes once, before the tones"},
        {"rate 100\n", "a.tone(1): error: \"100\" is not a number from 8000 to 96000"},
        {"tone 0 10 saw 1 1 1\n", "a.tone(1): error: \"saw\" is not a wave: sine, square, triangle or noise"},
        {"tone 0 10 sine 1 1 2\n", "a.tone(1): error: \"2\" is not a number from 0 to 1"},
        {"tone 0 0 sine 1 1 1\n", "a.tone(1): error: \"0\" is not a number from 1 to 60000"},
        {"\nbeep\n", "a.tone(2): error: expected \"rate\" with 1 field or \"tone\" with 6 fields"},
    };
    for (const auto& c : cases) {
        try {
            tools::tones_from_text(c.text, "a.tone");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
