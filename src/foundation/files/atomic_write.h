#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvane {

class _CFile;

// Writes the content through the open file it is given; non-zero for success.
using file_writer = std::function<int(_CFile&)>;

// Writes a file so that the target never holds a partial content: the writer fills a new
// temporary file beside the target, which then replaces it in one move. True when the target
// now holds what the writer wrote; on failure the old target is left as it was. The temporary
// file is always synced before the move; with `flush` the move itself is synced too.
bool write_file_atomically(std::u16string_view path, const file_writer& writer, bool flush);

// The same with a writer of one memory block; with no block the target becomes empty.
bool write_file_atomic(std::u16string_view path, const void* data, std::uint32_t size, bool flush);

// The fallback when no temporary file can be made beside the target (its folder does not
// exist yet, for instance): creates the folders and the file. An existing target is replaced
// only after the writer has finished its content in a temporary file elsewhere.
bool write_file_direct(std::u16string_view path, const file_writer& writer, bool flush);

// Removes the temporary files that writes into `folder` left behind when they were cut off (a
// kill, a power loss). Only for start-up, while no other copy of the program runs.
void remove_stray_temp_files(std::u16string_view folder);

} // namespace orvane
