#include "foundation/files/data_file.h"

#include "foundation/files/atomic_write.h"
#include "foundation/files/file_find.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "platform/text/cp932.h"

#include <algorithm>

namespace orvane {

namespace {

// Reads the file straight into the buffer the caller keeps.
std::optional<file_bytes_t> read_file_bytes(std::u16string_view path)
{
    file_bytes_t bytes;
    std::uint32_t read = 0;
    const bool ok = read_whole_file_into(path, 0, [&](std::uint32_t size) {
        // An empty file still gets a place to read into.
        bytes.resize(std::max<std::uint32_t>(size, 1));
        return reinterpret_cast<char*>(bytes.data());
    }, read);
    if (!ok)
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

} // namespace

std::optional<file_bytes_t> read_data_file(std::string_view name)
{
    return read_file_bytes(platform::text::cp932_to_utf16(resolve_resource_path(data_path_table, 5, name)));
}

std::optional<file_bytes_t> read_save_file(int number)
{
    return read_file_bytes(resolve_write_path(write_path_table, 1, number));
}

bool save_file_exists(int number)
{
    return find_first_file_any(std::u16string_view(resolve_write_path(write_path_table, 1, number)), nullptr, nullptr);
}

bool write_save_file(int number, std::span<const std::uint8_t> bytes)
{
    return write_file_atomic(resolve_write_path(write_path_table, 1, number), bytes.data(),
                             std::uint32_t(bytes.size()), true);
}

} // namespace orvane
