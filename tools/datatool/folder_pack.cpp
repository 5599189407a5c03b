#include "datatool/folder_pack.h"

#include "foundation/files/disk_find.h"
#include "foundation/pak/pak_writer.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace orvane::tools {

namespace {

namespace fs = std::filesystem;

std::string archive_name(const fs::path& relative)
{
    std::string name;
    for (const auto& part : relative) {
        if (!name.empty())
            name += '\\';
        name += platform::text::utf8_to_cp932(part.string());
    }
    return name;
}

} // namespace

std::uint64_t last_write_filetime(const fs::path& path)
{
    auto since_epoch = fs::last_write_time(path).time_since_epoch();
    auto unix_time = std::chrono::file_clock::to_sys(fs::file_time_type(since_epoch)).time_since_epoch();
    return filetime_from_unix_ns(std::chrono::duration_cast<std::chrono::nanoseconds>(unix_time).count());
}

packed_folder_t pack_folder(const fs::path& folder, int level, const pack_maker& make, std::optional<std::uint64_t> stamp)
{
    if (!fs::is_directory(folder))
        throw std::runtime_error(folder.string() + ": error: not a folder");
    std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    pak_writer writer;
    packed_folder_t packed;
    for (const auto& entry : entries) {
        const fs::path relative = entry.path().lexically_relative(folder);
        try {
            const std::uint64_t time = stamp ? *stamp : last_write_filetime(entry.path());
            if (entry.is_directory()) {
                writer.add_folder(archive_name(relative), time);
            } else if (entry.is_regular_file()) {
                for (const packed_file_t& file : make(entry.path(), relative)) {
                    writer.add_file(archive_name(file.relative), file.bytes, level, time);
                    ++packed.files;
                }
            }
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(entry.path().string() + ": error: " + error.what());
        }
    }
    packed.archive = writer.finish();
    return packed;
}

} // namespace orvane::tools
