#include "sounds/tone_source.h"

#include "documents/source_lines.h"
#include "foundation/runtime/random.h"
#include "platform/audio_codecs/wav.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace orvane::tools {

namespace {

constexpr double longest_ms = 60000;
constexpr double rise_seconds = 0.005;

enum class wave_t { sine, square, triangle, noise };

struct tone_t {
    double start = 0;  // seconds
    double length = 0; // seconds
    wave_t wave = wave_t::sine;
    double from_hz = 0;
    double to_hz = 0;
    double volume = 0;
};

wave_t wave_named(const source_line_t& line, std::string_view name)
{
    if (name == "sine")
        return wave_t::sine;
    if (name == "square")
        return wave_t::square;
    if (name == "triangle")
        return wave_t::triangle;
    if (name == "noise")
        return wave_t::noise;
    line.fail("\"" + std::string(name) + "\" is not a wave: sine, square, triangle or noise");
}

double envelope(double t, double length)
{
    const double rise = std::min(1.0, t / rise_seconds);
    const double fall_start = length * 2.0 / 3.0;
    const double fall = t < fall_start ? 1.0 : std::max(0.0, (length - t) / (length - fall_start));
    return rise * fall;
}

// Adds one tone; the phase follows the gliding pitch so the glide has no jumps.
void add_tone(std::vector<double>& mix, std::uint32_t rate, const tone_t& tone, Xorshift::xorshift_t<32>& noise)
{
    const std::size_t first = std::size_t(std::llround(tone.start * rate));
    const std::size_t count = std::size_t(std::llround(tone.length * rate));
    double phase = 0; // in turns
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double hz = tone.from_hz + (tone.to_hz - tone.from_hz) * (t / tone.length);
        double value = 0;
        switch (tone.wave) {
        case wave_t::sine:
            value = std::sin(2 * std::numbers::pi * phase);
            break;
        case wave_t::square:
            value = phase < 0.5 ? 1.0 : -1.0;
            break;
        case wave_t::triangle:
            value = 1.0 - 4.0 * std::fabs(phase - 0.5);
            break;
        case wave_t::noise:
            value = double(noise.next()) / Xorshift::xorshift_t<32>::max_output * 2.0 - 1.0;
            break;
        }
        mix[first + i] += value * tone.volume * envelope(t, tone.length);
        phase = std::fmod(phase + hz / rate, 1.0);
    }
}

} // namespace

tone_sound_t tones_from_text(std::string_view text, std::string_view path)
{
    tone_sound_t sound;
    std::vector<tone_t> tones;
    bool rate_given = false;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        const auto& f = line.fields;
        if (f[0] == "rate" && f.size() == 2) {
            if (rate_given || !tones.empty())
                line.fail("\"rate\" comes once, before the tones");
            sound.rate = std::uint32_t(line.integer(1, 8000, 96000));
            rate_given = true;
        } else if (f[0] == "tone" && f.size() == 7) {
            tone_t tone;
            tone.start = line.real(1, 0, longest_ms) / 1000.0;
            tone.length = line.real(2, 1, longest_ms) / 1000.0;
            tone.wave = wave_named(line, f[3]);
            tone.from_hz = line.real(4, 1, 20000);
            tone.to_hz = line.real(5, 1, 20000);
            tone.volume = line.real(6, 0, 1);
            tones.push_back(tone);
        } else {
            line.fail("expected \"rate\" with 1 field or \"tone\" with 6 fields");
        }
    });
    double end = 0;
    for (const tone_t& tone : tones)
        end = std::max(end, tone.start + tone.length);
    std::vector<double> mix(std::size_t(std::llround(end * sound.rate)) + 1, 0.0);
    Xorshift::xorshift_t<32> noise(0x2545F491u);
    for (const tone_t& tone : tones)
        add_tone(mix, sound.rate, tone, noise);
    sound.samples.reserve(mix.size());
    for (double value : mix)
        sound.samples.push_back(std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0)));
    return sound;
}

std::vector<std::uint8_t> encode_wav(const tone_sound_t& sound)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sound.samples.size() * 2);
    for (std::int16_t sample : sound.samples) {
        bytes.push_back(std::uint8_t(sample & 0xFF));
        bytes.push_back(std::uint8_t((std::uint16_t(sample) >> 8) & 0xFF));
    }
    return platform::audio_codecs::make_wav(1, sound.rate, 16, bytes);
}

} // namespace orvane::tools
