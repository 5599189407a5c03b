#include "datatool/commands.h"
#include "datatool/conversions.h"
#include "datatool/file_bytes.h"
#include "datatool/folder_pack.h"
#include "datatool/number_option.h"
#include "foundation/files/disk_find.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

namespace fs = std::filesystem;

// "gameNN": the folder of one archive.
bool is_archive_folder(std::string_view name)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return name.size() == 6 && name.substr(0, 4) == "game" && digit(name[4]) && digit(name[5]);
}

// The loose files go beside the program as they are made; they win over the archives.
std::size_t write_loose_files(const fs::path& folder, const fs::path& output)
{
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            sources.push_back(entry.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        for (const packed_file_t& file : made_files(source, source.lexically_relative(folder))) {
            fs::create_directories((output / file.relative).parent_path());
            write_output_file(output / file.relative, file.bytes.data(), file.bytes.size());
        }
    }
    return sources.size();
}

} // namespace

int build_archive_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    std::int64_t seconds = -1;
    // Up to the year 2255, as far as nanoseconds in 64 bits reach.
    if (!take_number_option(args, "--time", seconds, 0, 9'000'000'000) || args.size() != 2) {
        errors << "usage: build-archive <source folder> <archive.pak> [--time <Unix seconds>]\n";
        return 2;
    }
    try {
        std::optional<std::uint64_t> stamp;
        if (seconds >= 0)
            stamp = filetime_from_unix_ns(seconds * 1000000000);
        const auto packed = pack_folder(fs::path(args[0]), -1, made_files, stamp);
        write_output_file(fs::path(args[1]), packed.archive.data(), packed.archive.size());
        out << args[1] << ": " << packed.files << " files, " << packed.archive.size() << " bytes\n";
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

int build_game_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors)
{
    if (args.size() != 2) {
        errors << "usage: build-game <data folder> <program folder>\n";
        return 2;
    }
    try {
        const fs::path data(args[0]), output(args[1]);
        if (!fs::is_directory(data))
            throw std::runtime_error(data.string() + ": error: not a folder");
        fs::create_directories(output);
        std::vector<fs::path> parts;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.is_directory())
                parts.push_back(entry.path());
        std::sort(parts.begin(), parts.end());
        for (const fs::path& part : parts) {
            const std::string name = part.filename().string();
            if (is_archive_folder(name)) {
                const auto packed = pack_folder(part, -1, made_files);
                write_output_file(output / (name + ".pak"), packed.archive.data(), packed.archive.size());
                out << name << ".pak: " << packed.files << " files, " << packed.archive.size() << " bytes\n";
            } else if (name == "program") {
                out << "program folder: " << write_loose_files(part, output) << " files\n";
            }
        }
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
