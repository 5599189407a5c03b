#include "foundation/pak/zlib_stream.h"

namespace orvane {

namespace {
constexpr int raw_window_bits = -15;
constexpr int default_memory_level = 8;
} // namespace

bool zlib_stream::begin_inflate()
{
    // A stream that inflated before starts over without giving its memory back.
    if (mode_ == mode::inflate) {
        set_input(nullptr, 0);
        set_output(nullptr, 0);
        return inflateReset(&state_) == Z_OK;
    }
    reset();
    if (inflateInit2(&state_, raw_window_bits) != Z_OK)
        return false;
    mode_ = mode::inflate;
    return true;
}

bool zlib_stream::begin_deflate(int level)
{
    reset();
    if (deflateInit2(&state_, level, Z_DEFLATED, raw_window_bits, default_memory_level,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    mode_ = mode::deflate;
    return true;
}

int zlib_stream::step(int flush)
{
    switch (mode_) {
    case mode::deflate:
        return deflate(&state_, flush);
    case mode::inflate:
        return inflate(&state_, flush);
    default:
        return Z_STREAM_ERROR;
    }
}

void zlib_stream::set_input(const void* data, std::uint32_t size)
{
    state_.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    state_.avail_in = size;
}

void zlib_stream::set_output(void* data, std::uint32_t size)
{
    state_.next_out = static_cast<Bytef*>(data);
    state_.avail_out = size;
}

void zlib_stream::reset()
{
    if (mode_ == mode::deflate)
        deflateEnd(&state_);
    else if (mode_ == mode::inflate)
        inflateEnd(&state_);
    mode_ = mode::none;
    state_ = z_stream{};
}

} // namespace orvane
