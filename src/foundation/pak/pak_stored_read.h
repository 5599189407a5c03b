#pragma once
#include <cstdint>

namespace orvane {

// Fills `size` bytes from `offset` of an open file, whatever its position; false on an error
// or the end of the file.
bool read_file_at(int handle, void* bytes, std::uint32_t size, std::uint64_t offset);

enum class stored_read { done, damaged, not_stored };

// Reads an entry whose deflate stream holds stored blocks only straight into `buffer`: one
// positional read a block takes its bytes and the next block's header together. Gives the
// verdict inflating would give: `wanted` bytes, and when they are the whole entry (`whole`)
// the stream ends right after them. A block that is not stored, or a stream too short to say,
// answers not_stored with `buffer` partly written: inflate the entry then.
stored_read read_stored_entry(int handle, std::uint64_t start, std::uint64_t packed_size, std::uint8_t* buffer,
                              std::uint32_t wanted, bool whole);

} // namespace orvane
