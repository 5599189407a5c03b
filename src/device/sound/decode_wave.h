#pragma once
// Sound files to PCM: MPEG audio (after an optional ID3v2 tag), Ogg Vorbis, or WAV with the
// canonical 44-byte header, recognised from the first bytes.
#include "device/sound/direct_sound.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvane {

// Decodes `file`, the first bytes of a file of `file_size` bytes named `name` (for the log).
// `size` 0 keeps the natural length, else the length is fixed to `size` bytes; `gain` scales
// every sample. Fills `format` and `data` when given; answers the decoded length, 0 when
// nothing could be decoded (a damaged file is logged).
std::uint32_t decode_sound_bytes(const char* name, std::span<const std::uint8_t> file, std::uint64_t file_size,
                                 pcm_format_t* format, std::vector<std::uint8_t>* data, std::uint32_t size,
                                 float gain);

// Multiplies 8- or 16-bit PCM samples by `gain`, truncating toward zero and clamping.
void apply_gain(std::span<std::uint8_t> samples, std::uint16_t bits, float gain);

} // namespace orvane
