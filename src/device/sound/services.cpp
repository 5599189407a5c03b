#include "device/sound/services.h"

#include "foundation/files/file_find.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"

#include <algorithm>
#include <cstdio>

namespace orvane {

std::string resolve_sound_path(int category, const std::string& name)
{
    const char* path = resolve_resource_path(data_path_table, category, name.c_str());
    return path ? path : "";
}

std::string resolve_music_path(int track)
{
    const char* path = resolve_resource_path(data_path_table, 2, track);
    return path ? path : "";
}

bool sound_file_exists(const std::string& path) { return find_first_file_any(std::string_view(path), nullptr, nullptr); }

std::optional<std::vector<std::uint8_t>> read_sound_file(const std::string& path, std::size_t limit,
                                                         std::uint64_t* file_size)
{
    std::uint32_t read = 0;
    const file_bytes bytes = read_whole_file_a(path, &read, std::uint32_t(std::min<std::size_t>(limit, 0xFFFFFFFFu)));
    pak_find_record_a record;
    if (!bytes || !find_first_file_any(std::string_view(path), &record, nullptr))
        return std::nullopt;
    if (file_size)
        *file_size = record.size;
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.get());
    return std::vector<std::uint8_t>(first, first + read);
}

} // namespace orvane
