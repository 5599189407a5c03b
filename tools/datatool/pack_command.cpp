#include "datatool/commands.h"
#include "datatool/file_bytes.h"
#include "datatool/level_option.h"

#include "foundation/disk_find.h"
#include "foundation/pak_writer.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace orvane::tools {

namespace {

namespace fs = std::filesystem;

// The archive name of a file below the folder: code page 932, folders separated by '\'.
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

std::uint64_t last_write_filetime(const fs::path& path)
{
    auto since_epoch = fs::last_write_time(path).time_since_epoch();
    auto unix_time = std::chrono::file_clock::to_sys(fs::file_time_type(since_epoch)).time_since_epoch();
    return filetime_from_unix_ns(std::chrono::duration_cast<std::chrono::nanoseconds>(unix_time).count());
}

} // namespace

int pack_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    int level = -1;
    if (!take_level_option(args, level) || args.size() != 2) {
        errors << "usage: pack <folder> <archive.pak> [--level N]\n";
        return 2;
    }
    try {
        fs::path folder(args[0]);
        if (!fs::is_directory(folder))
            throw std::runtime_error(std::string(args[0]) + ": error: not a folder");
        // Sorted, so the same folder always gives the same archive.
        std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path() < b.path(); });
        pak_writer writer;
        std::size_t files = 0;
        for (const auto& entry : entries) {
            auto name = archive_name(entry.path().lexically_relative(folder));
            try {
                if (entry.is_directory()) {
                    writer.add_folder(name, last_write_filetime(entry.path()));
                } else if (entry.is_regular_file()) {
                    writer.add_file(name, read_input_file(entry.path()), level, last_write_filetime(entry.path()));
                    ++files;
                }
            } catch (const std::invalid_argument& error) {
                throw std::runtime_error(entry.path().string() + ": error: " + error.what());
            }
        }
        auto archive = writer.finish();
        write_output_file(fs::path(args[1]), archive.data(), archive.size());
        out << "packed " << files << " files into " << args[1] << " (" << archive.size() << " bytes)\n";
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
