#pragma once
// Ogg Vorbis decoding through libvorbisfile over a file held whole in memory.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvane::platform::audio_codecs {

// The OV_* codes ov_open_callbacks answers on failure.
inline constexpr int vorbis_read_error = -128;
inline constexpr int vorbis_fault = -129;
inline constexpr int vorbis_not_vorbis = -132;
inline constexpr int vorbis_bad_header = -133;
inline constexpr int vorbis_version = -134;

class vorbis_reader {
public:
    vorbis_reader();
    ~vorbis_reader();
    vorbis_reader(const vorbis_reader&) = delete;
    vorbis_reader& operator=(const vorbis_reader&) = delete;

    // ov_open_callbacks over the bytes (which must outlive the reader): 0 or an OV_* code.
    // Only lengths below 4 GiB are addressed, as the reader's offsets are 32-bit.
    int open(const std::uint8_t* data, std::size_t size);

    int channels() const;
    long rate() const;
    // Sample frames of the whole file; negative when unknown.
    std::int64_t pcm_total();
    // Little-endian signed 16-bit samples into `out`: bytes produced, 0 at the end, negative on
    // a damaged stretch.
    long read(char* out, int bytes);

private:
    struct state;
    std::unique_ptr<state> state_;
};

} // namespace orvane::platform::audio_codecs
