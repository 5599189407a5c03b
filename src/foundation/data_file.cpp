#include "foundation/data_file.h"

#include "foundation/atomic_write.h"
#include "foundation/file_read.h"
#include "foundation/path_table.h"

namespace orvane {

namespace {

std::optional<file_bytes_t> to_bytes(const file_bytes& data, std::uint32_t size)
{
    if (!data)
        return std::nullopt;
    auto* first = reinterpret_cast<const std::uint8_t*>(data.get());
    return file_bytes_t(first, first + size);
}

} // namespace

std::optional<file_bytes_t> read_data_file(std::string_view name)
{
    std::uint32_t size = 0;
    auto data = read_whole_file_a(resolve_resource_path(data_path_table, 5, name), &size);
    return to_bytes(data, size);
}

std::optional<file_bytes_t> read_save_file(int number)
{
    std::uint32_t size = 0;
    auto data = read_whole_file(resolve_write_path(write_path_table, 1, number), &size);
    return to_bytes(data, size);
}

bool write_save_file(int number, std::span<const std::uint8_t> bytes)
{
    return write_file_atomic(resolve_write_path(write_path_table, 1, number), bytes.data(),
                             std::uint32_t(bytes.size()), true);
}

} // namespace orvane
