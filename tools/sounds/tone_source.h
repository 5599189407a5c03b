#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// A mono 16-bit sound made of tones, from its text source (fields separated by blanks):
//   rate <samples per second>                       optional, once, first; 22050 without it
//   tone <start ms> <length ms> sine|square|triangle|noise <from Hz> <to Hz> <volume 0-1>
// A tone glides from its first to its second pitch, rises over its first 5 ms and falls away
// over its last third, so it starts and ends without a click; tones that overlap are added.
// Noise comes from a fixed seed, so a source always gives the same file. Faults name their line.
struct tone_sound_t {
    std::uint32_t rate = 22050;
    std::vector<std::int16_t> samples;
};
tone_sound_t tones_from_text(std::string_view text, std::string_view path);

// The sound as a PCM WAV file.
std::vector<std::uint8_t> encode_wav(const tone_sound_t& sound);

} // namespace orvane::tools
