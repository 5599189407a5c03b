#pragma once
// The canonical 44-byte WAV header: one "fmt " chunk of 16 bytes followed by the "data" chunk.
// Tags are neither checked nor required; the fields sit at fixed offsets.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane::platform::audio_codecs {

inline constexpr std::size_t wav_header_size = 44;

struct wav_header {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t block_align;
    std::uint16_t bits;
    std::uint32_t data_length;
};

// None when fewer than 44 bytes are given.
std::optional<wav_header> read_wav_header(std::span<const std::uint8_t> bytes);

// A whole PCM file: the canonical header and `samples`.
std::vector<std::uint8_t> make_wav(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                   std::span<const std::uint8_t> samples);

} // namespace orvane::platform::audio_codecs
