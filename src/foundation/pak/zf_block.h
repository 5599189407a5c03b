#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvane {

// A "ZF" block: a 12-byte header (magic "ZF", version 1, raw size, packed size; little-endian)
// followed by the packed bytes as a raw deflate stream.
struct zf_header {
    std::uint16_t magic = 0;
    std::uint16_t version = 0;
    std::uint32_t raw_size = 0;
    std::uint32_t packed_size = 0;
};

inline constexpr std::uint16_t zf_magic = 0x465A;
inline constexpr std::uint16_t zf_version = 1;
inline constexpr std::size_t zf_header_size = 12;

zf_header read_zf_header(const void* bytes);
void write_zf_header(void* bytes, const zf_header& header);

using zf_buffer = std::unique_ptr<std::uint8_t[]>;

// Packs `size` bytes with the zlib level (-1 for zlib's default) into a new block; `out_total`
// receives the block's size. Null when zlib fails.
zf_buffer zf_compress(int level, const void* source, std::uint32_t size, std::uint32_t* out_total);

// Inflates a block of `block_size` bytes into a new buffer of its raw size; `out_size` (when
// given) receives the bytes produced, 0 on failure. A block that is shorter than its header
// says, has a wrong magic or version, or does not inflate gives null.
zf_buffer zf_decompress(const void* block, std::size_t block_size, std::uint32_t* out_size);

} // namespace orvane
