#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace orvane::test {

// Interleaved signed 16-bit samples of a sine wave, every channel alike, as bytes.
std::vector<std::uint8_t> sine_pcm16(std::size_t frames, std::uint16_t channels, std::uint32_t rate,
                                     double frequency, double amplitude);

// The same samples as a canonical WAV file.
std::vector<std::uint8_t> sine_wav(std::size_t frames, std::uint16_t channels, std::uint32_t rate,
                                   double frequency, double amplitude);

// An Ogg Vorbis file of 16-bit samples (libvorbisenc, fixed serial number, so it is repeatable).
std::vector<std::uint8_t> encode_ogg(std::span<const std::uint8_t> pcm16, std::uint16_t channels,
                                     std::uint32_t rate);

// A well-formed Ogg stream whose only packet is `text`: Ogg, but not Vorbis.
std::vector<std::uint8_t> ogg_with_packet(const char* text);

// `frames` MPEG-1 Layer III frames (128 kbit/s, 44.1 kHz, stereo) whose side information is all
// zero, so each decodes to 1152 silent sample frames.
std::vector<std::uint8_t> silent_mp3(std::size_t frames);

} // namespace orvane::test
