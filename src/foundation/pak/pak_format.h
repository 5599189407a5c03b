#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane {

// The ".pak" archive format, shared by the reader and the data tool's writer.
//
//   0            header (16 bytes): "PAK\0", header size H (u16), reserved, version 0 (u16 at 10)
//   H            directory descriptor (24 bytes)
//   H + D        packed directory: raw deflate of the entry records, depth-first
//   H + D + P    data area: each file's raw deflate stream; entry offsets count from here
//
// All numbers are little-endian.
inline constexpr std::size_t pak_header_size = 16;
inline constexpr std::size_t pak_descriptor_size = 24;
inline constexpr std::size_t pak_record_size = 52; // the fixed part; the name follows
inline constexpr std::uint16_t pak_version = 0;

struct pak_header {
    char magic[4] = {'P', 'A', 'K', 0};
    std::uint16_t header_size = pak_header_size;
    std::uint16_t version = pak_version;
};

struct pak_descriptor {
    std::uint32_t directory_offset = pak_descriptor_size; // D, counted from the header size
    std::uint32_t root_count = 0;
    std::uint32_t directory_size = 0; // after inflating
    std::uint32_t packed_directory_size = 0; // P
};

// The fixed part of an entry record. For a folder, `size` is the number of entries in it.
struct pak_record {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t packed_size = 0;
    std::uint32_t attributes = 0;
    std::uint64_t creation_time = 0; // FILETIME
    std::uint64_t last_access_time = 0;
    std::uint64_t last_write_time = 0;

    bool is_folder() const { return attributes & 0x10; }
};

// Decoding reads exactly the format's size from `bytes`; encoding writes exactly that.
pak_header decode_pak_header(const std::uint8_t* bytes);
void encode_pak_header(std::uint8_t* bytes, const pak_header& header);
pak_descriptor decode_pak_descriptor(const std::uint8_t* bytes);
void encode_pak_descriptor(std::uint8_t* bytes, const pak_descriptor& descriptor);
pak_record decode_pak_record(const std::uint8_t* bytes);
void encode_pak_record(std::uint8_t* bytes, const pak_record& record);

bool is_pak_magic(const pak_header& header);

// An entry name is one path component in code page 932: not empty, not "." or "..", whole
// two-byte characters, and none of the control characters or \ / : * ? " < > |.
bool is_valid_pak_name(std::string_view name);

// Deflate never turns one packed byte into more than 1032 bytes; a size above this bound for
// its packed size is damage.
constexpr bool is_plausible_inflated_size(std::uint64_t size, std::uint64_t packed_size)
{
    return size <= (packed_size + 1) * 1032;
}

} // namespace orvane
