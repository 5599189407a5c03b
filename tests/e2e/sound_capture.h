#pragma once
// What a recorded run's sound output holds (sample_install_t::capture_sound): the mix read back
// from its file, and the ticks at which a known sound starts in it.
#include <filesystem>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// The capture's frames as one channel (the mean of left and right).
std::vector<float> read_sound_capture(const std::filesystem::path& file);

// One of the sample game's generated sounds, made from its source below the sample data
// ("game01/voice/Pc1012.tone"), at the capture's rate.
std::vector<float> sample_sound(std::string_view source);

// The ticks of a recording stepping `tick_seconds` at whose first frame `sound` begins in the
// capture: the capture from there on follows the sound, at whatever level, with a normalised
// correlation of at least `likeness` over the sound's length (other sounds under it lower that).
// A sound the program starts during the frame that read tick k of the clock sounds from the first
// frame of tick k.
std::vector<long> sound_onset_ticks(const std::vector<float>& capture, const std::vector<float>& sound,
                                    double tick_seconds, double likeness);

} // namespace orvane::e2e
