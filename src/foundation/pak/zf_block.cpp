#include "foundation/pak/zf_block.h"

#include "foundation/pak/little_endian.h"
#include "foundation/pak/zlib_stream.h"

#include <new>

namespace orvane {

namespace {

// Deflate never inflates one input byte into more than 1032 output bytes (a run of 258-byte
// matches, each coded in under two bits); a raw size above that bound is damage, and trusting
// it would allocate gigabytes for a few bytes of input.
constexpr std::uint64_t max_inflate_ratio = 1032;

} // namespace

zf_header read_zf_header(const void* bytes)
{
    auto* b = static_cast<const std::uint8_t*>(bytes);
    return {load_le<std::uint16_t>(b), load_le<std::uint16_t>(b + 2),
            load_le<std::uint32_t>(b + 4), load_le<std::uint32_t>(b + 8)};
}

void write_zf_header(void* bytes, const zf_header& header)
{
    auto* b = static_cast<std::uint8_t*>(bytes);
    store_le(b, header.magic);
    store_le(b + 2, header.version);
    store_le(b + 4, header.raw_size);
    store_le(b + 8, header.packed_size);
}

zf_buffer zf_compress(int level, const void* source, std::uint32_t size, std::uint32_t* out_total)
{
    auto capacity = static_cast<std::uint32_t>((double(size) + 12.0) * 1.001);
    zf_buffer block(new (std::nothrow) std::uint8_t[std::size_t(capacity) + zf_header_size]);
    if (!block)
        return nullptr;
    zlib_stream stream;
    if (!stream.begin_deflate(level))
        return nullptr;
    stream.set_input(source, size);
    stream.set_output(block.get() + zf_header_size, capacity);
    // Anything short of the stream's end would store a cut-off stream.
    if (stream.step(Z_FINISH) != Z_STREAM_END)
        return nullptr;
    std::uint32_t packed = capacity - stream.output_left();
    write_zf_header(block.get(), {zf_magic, zf_version, size, packed});
    if (out_total)
        *out_total = packed + std::uint32_t(zf_header_size);
    return block;
}

zf_buffer zf_decompress(const void* block, std::size_t block_size, std::uint32_t* out_size)
{
    if (out_size)
        *out_size = 0;
    if (!block || block_size < zf_header_size)
        return nullptr;
    zf_header header = read_zf_header(block);
    if (header.magic != zf_magic || header.version != zf_version ||
        header.packed_size > block_size - zf_header_size ||
        header.raw_size > (std::uint64_t(header.packed_size) + 1) * max_inflate_ratio)
        return nullptr;
    zf_buffer data(new (std::nothrow) std::uint8_t[header.raw_size]);
    if (!data)
        return nullptr;
    zlib_stream stream;
    if (!stream.begin_inflate())
        return nullptr;
    stream.set_input(static_cast<const std::uint8_t*>(block) + zf_header_size, header.packed_size);
    stream.set_output(data.get(), header.raw_size);
    int result = stream.step(Z_FINISH);
    // Z_BUF_ERROR: the stream wants more room than the raw size, or its packed bytes ran out.
    if (result < 0)
        return nullptr;
    if (out_size)
        *out_size = header.raw_size - stream.output_left();
    return data;
}

} // namespace orvane
