#pragma once
// MPEG audio: the frame header fields the program reads, and decoding to 16-bit PCM through
// libmpg123.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::platform::audio_codecs {

struct mpeg_frame_header {
    int version_row; // 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5
    int layer_row;   // 0 Layer I, 1 Layer II, 2 Layer III (0 for MPEG-2.5)
    int bitrate_kbps;
    std::uint32_t rate;
    std::uint16_t channels;
};

// True when the two bytes hold a frame sync (0xFF, then the top three bits set).
bool is_mpeg_sync(std::span<const std::uint8_t> bytes);

// The fields of the 4-byte frame header at the start of `bytes`. None when fewer than four
// bytes are given, there is no frame sync, or the sampling-frequency code is the reserved 3.
std::optional<mpeg_frame_header> read_mpeg_frame_header(std::span<const std::uint8_t> bytes);

struct mpeg_pcm {
    bool ok = false;
    std::string error; // the decoder's text when not ok
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::vector<std::uint8_t> samples; // signed 16-bit little-endian, interleaved
};

// Decodes every frame found in `source`, resynchronising over leading bytes that are not a
// frame. Decoding stops at the first change of rate or channel count.
mpeg_pcm decode_mpeg(std::span<const std::uint8_t> source);

} // namespace orvane::platform::audio_codecs
