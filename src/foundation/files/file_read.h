#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace orvane {

// A whole file in memory, followed by four zero bytes so text can be used as zero-terminated
// narrow or wide text.
using file_bytes = std::unique_ptr<char[]>;

// Reads a file found by find_first_file_any (disk first, then the archives), at most `limit`
// bytes when the limit is not 0. `out_size` receives the bytes read. Null (with "File not
// found." in the log for a missing file) on failure; never a partly read buffer.
file_bytes read_whole_file(std::u16string_view path, std::uint32_t* out_size = nullptr, std::uint32_t limit = 0);
// The same with a narrow (code page 932) path.
file_bytes read_whole_file_a(std::string_view path, std::uint32_t* out_size = nullptr, std::uint32_t limit = 0);
// Reads a file as read_whole_file does, into the memory `place(size)` gives for the bytes to
// read (null when there is none), so callers keep the bytes in a buffer of their own without
// a copy. `read` receives the bytes read; false on failure.
bool read_whole_file_into(std::u16string_view path, std::uint32_t limit,
                          const std::function<char*(std::uint32_t size)>& place, std::uint32_t& read);

} // namespace orvane
