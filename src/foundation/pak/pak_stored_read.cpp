#include "foundation/pak/pak_stored_read.h"

#include <algorithm>
#include <cerrno>
#include <sys/uio.h>

namespace orvane {

namespace {

// A stored block's header at a byte boundary: the type byte (bit 0 the last block, bits 1-2
// the block type, 0 for stored; the rest padding), then its length and the length's complement.
constexpr std::uint32_t block_header_size = 5;

// Fills every part from `offset` on.
bool read_parts_at(int handle, iovec* parts, int count, std::uint64_t offset)
{
    for (;;) {
        while (count > 0 && parts->iov_len == 0) {
            ++parts;
            --count;
        }
        if (count == 0)
            return true;
        ssize_t got = ::preadv(handle, parts, count, off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        offset += std::uint64_t(got);
        for (auto left = std::size_t(got); left > 0;) {
            std::size_t used = std::min(left, parts->iov_len);
            parts->iov_base = static_cast<char*>(parts->iov_base) + used;
            parts->iov_len -= used;
            left -= used;
            if (parts->iov_len == 0) {
                ++parts;
                --count;
            }
        }
    }
}

// zlib stores a stream in blocks of the most one holds, the last one holding the rest.
constexpr std::uint32_t full_block = 0xFFFF;
// A header and a data part a block: 1,024 parts, the most one read takes.
constexpr int blocks_a_read = 512;

bool is_header(const std::uint8_t* header, bool last, std::uint32_t length)
{
    return header[0] == (last ? 1 : 0) && (header[1] | header[2] << 8) == int(length) &&
           (header[3] | header[4] << 8) == int(~length & 0xFFFF);
}

// Reads a whole entry stored as zlib lays it out, up to blocks_a_read blocks a positional
// read, and checks each block's header. Answers not_stored for any other layout.
stored_read read_zlib_layout(int handle, std::uint64_t start, std::uint64_t packed_size, std::uint8_t* buffer,
                             std::uint32_t size)
{
    const std::uint64_t block_count = size == 0 ? 1 : (std::uint64_t(size) + full_block - 1) / full_block;
    if (packed_size != size + block_header_size * block_count)
        return stored_read::not_stored;
    std::uint8_t headers[blocks_a_read][block_header_size];
    iovec parts[blocks_a_read * 2];
    for (std::uint64_t first = 0; first < block_count; first += blocks_a_read) {
        const auto count = int(std::min<std::uint64_t>(blocks_a_read, block_count - first));
        for (int i = 0; i < count; ++i) {
            const std::uint64_t data_at = (first + i) * full_block;
            parts[2 * i] = {headers[i], block_header_size};
            parts[2 * i + 1] = {buffer + data_at, std::min<std::uint64_t>(full_block, size - data_at)};
        }
        if (!read_parts_at(handle, parts, count * 2, start + first * (full_block + block_header_size)))
            return stored_read::damaged;
        for (int i = 0; i < count; ++i) {
            const std::uint64_t block = first + i;
            const bool last = block + 1 == block_count;
            if (!is_header(headers[i], last, std::uint32_t(std::min<std::uint64_t>(full_block, size - block * full_block))))
                return stored_read::not_stored;
        }
    }
    return stored_read::done;
}

} // namespace

bool read_file_at(int handle, void* bytes, std::uint32_t size, std::uint64_t offset)
{
    iovec part{bytes, size};
    return read_parts_at(handle, &part, 1, offset);
}

stored_read read_stored_entry(int handle, std::uint64_t start, std::uint64_t packed_size, std::uint8_t* buffer,
                              std::uint32_t wanted, bool whole)
{
    if (whole) {
        auto verdict = read_zlib_layout(handle, start, packed_size, buffer, wanted);
        if (verdict != stored_read::not_stored)
            return verdict;
    }
    const std::uint64_t end = start + packed_size;
    std::uint8_t header[block_header_size];
    if (packed_size < block_header_size)
        return stored_read::not_stored;
    if (!read_file_at(handle, header, block_header_size, start))
        return stored_read::damaged;
    std::uint64_t at = start + block_header_size;
    std::uint32_t produced = 0;
    for (;;) {
        if ((header[0] & 0x06) != 0)
            return stored_read::not_stored;
        const bool last = header[0] & 1;
        const auto length = std::uint32_t(header[1] | header[2] << 8);
        if (length != (~std::uint32_t(header[3] | header[4] << 8) & 0xFFFF))
            return stored_read::damaged;
        const std::uint32_t room = wanted - produced;
        if (whole && length > room)
            return stored_read::damaged; // more bytes than the entry's size
        const std::uint32_t take = std::min(length, room);
        if (take > end - at)
            return stored_read::damaged; // the stream is cut off
        const bool filled = produced + take == wanted;
        // Inflating stops at a filled part read, and sees the stream's end in the last block.
        const bool next_header_needed = !last && !(filled && !whole);
        std::uint64_t after_data = at + take;
        if (next_header_needed && end - after_data < block_header_size)
            return end == after_data ? stored_read::damaged : stored_read::not_stored;
        iovec parts[2] = {{buffer + produced, take}, {header, next_header_needed ? block_header_size : 0}};
        if (!read_parts_at(handle, parts, 2, at))
            return stored_read::damaged;
        produced += take;
        // Inflating fails where a part read uses up the stream's last byte without its end.
        if (take < length)
            return after_data < end ? stored_read::done : stored_read::damaged;
        if (last)
            return filled ? stored_read::done : stored_read::damaged;
        if (filled && !whole)
            return after_data < end ? stored_read::done : stored_read::damaged;
        at = after_data + block_header_size;
    }
}

} // namespace orvane
