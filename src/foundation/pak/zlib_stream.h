#pragma once
#include <cstdint>
#include <zlib.h>

namespace orvane {

// A raw deflate or inflate stream (window bits -15: no zlib header, no checksum), the form
// "ZF" blocks and archives store. Ends its zlib stream when reset or destroyed.
class zlib_stream {
public:
    enum class mode { none, deflate, inflate };

    zlib_stream() = default;
    ~zlib_stream() { reset(); }
    zlib_stream(const zlib_stream&) = delete;
    zlib_stream& operator=(const zlib_stream&) = delete;

    // False when zlib cannot start the stream (out of memory, bad level).
    bool begin_inflate();
    bool begin_deflate(int level);

    // One deflate or inflate call on the current input and output; returns zlib's result.
    int step(int flush);

    // Where the next input comes from and the next output goes.
    void set_input(const void* data, std::uint32_t size);
    void set_output(void* data, std::uint32_t size);
    std::uint32_t input_left() const { return state_.avail_in; }
    std::uint32_t output_left() const { return state_.avail_out; }
    // Bytes produced since the stream began.
    std::uint64_t total_out() const { return state_.total_out; }

    void reset();

private:
    mode mode_ = mode::none;
    z_stream state_{};
};

} // namespace orvane
