#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace orvane::tools {

// A file as it goes into an archive: its path below the archive root and its bytes.
struct packed_file_t {
    std::filesystem::path relative;
    std::vector<std::uint8_t> bytes;
};

// Makes the packed form of the file at `source`, whose path below the folder is `relative`: one
// file, or several for a source that becomes several.
using pack_maker =
    std::function<std::vector<packed_file_t>(const std::filesystem::path& source, const std::filesystem::path& relative)>;

struct packed_folder_t {
    std::vector<std::uint8_t> archive;
    std::size_t files = 0;
};

// An archive of every file and folder below `folder`, in name order so the same folder always
// gives the same archive; names are code page 932 with '\' between folders. Throws
// std::runtime_error ("path: error: ...") for a file that cannot be read or named. Entries carry
// the files' own last-write times, or `stamp` (a FILETIME) when one is given.
packed_folder_t pack_folder(const std::filesystem::path& folder, int level, const pack_maker& make,
                            std::optional<std::uint64_t> stamp = std::nullopt);

// The file's time as the archive stores it.
std::uint64_t last_write_filetime(const std::filesystem::path& path);

} // namespace orvane::tools
