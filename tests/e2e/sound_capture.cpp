#include "e2e/sound_capture.h"

#include "support/temp_folder.h"
#include "sounds/tone_source.h"

#include <cmath>
#include <cstring>
#include <string>

namespace orvane::e2e {

namespace {

constexpr std::uint32_t capture_rate = 44100;

// A mono sound at the capture's rate, each step between two samples drawn as a straight line.
std::vector<float> resampled(const std::vector<std::int16_t>& samples, std::uint32_t rate)
{
    std::vector<float> out(std::size_t(double(samples.size()) * capture_rate / rate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = double(i) * rate / capture_rate;
        const auto before = std::size_t(at);
        const double part = at - double(before);
        const double next = before + 1 < samples.size() ? samples[before + 1] : 0.0;
        out[i] = float((samples[before] * (1.0 - part) + next * part) / 32768.0);
    }
    return out;
}

// The normalised correlation of `sound` with the capture from `frame` on.
double likeness_at(const std::vector<float>& capture, const std::vector<float>& sound, std::size_t frame)
{
    double product = 0.0, heard = 0.0, known = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        product += double(capture[frame + i]) * sound[i];
        heard += double(capture[frame + i]) * capture[frame + i];
        known += double(sound[i]) * sound[i];
    }
    return heard > 0.0 && known > 0.0 ? product / std::sqrt(heard * known) : 0.0;
}

} // namespace

std::vector<float> read_sound_capture(const std::filesystem::path& file)
{
    const std::string bytes = test::read_file_bytes(file);
    std::vector<float> mono(bytes.size() / (2 * sizeof(float)));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float frame[2];
        std::memcpy(frame, bytes.data() + i * sizeof frame, sizeof frame);
        mono[i] = (frame[0] + frame[1]) * 0.5f;
    }
    return mono;
}

std::vector<float> sample_sound(std::string_view source)
{
    const std::filesystem::path path = std::filesystem::path(ORVANE_SAMPLE_DATA) / source;
    const tools::tone_sound_t sound = tools::tones_from_text(test::read_file_bytes(path), path.string());
    return resampled(sound.samples, sound.rate);
}

std::vector<long> sound_onset_ticks(const std::vector<float>& capture, const std::vector<float>& sound,
                                    double tick_seconds, double likeness)
{
    std::vector<long> ticks;
    for (long tick = 0;; ++tick) {
        const auto frame = std::size_t(std::llround(double(tick) * tick_seconds * capture_rate));
        if (frame + sound.size() > capture.size())
            return ticks;
        if (likeness_at(capture, sound, frame) >= likeness)
            ticks.push_back(tick);
    }
}

} // namespace orvane::e2e
