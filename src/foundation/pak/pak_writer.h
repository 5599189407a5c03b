#pragma once
#include "foundation/pak/pak_format.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Builds a ".pak" archive in memory, in exactly the form the reader takes: entries are
// deflated as they are added (level 0 stores them in stored deflate blocks), folders are
// made as their paths need them, and finish() lays out header, directory and data area.
class pak_writer {
public:
    pak_writer();
    ~pak_writer();

    // `path` names the file below the archive root, folders separated by '\' (code page 932).
    // Throws std::invalid_argument for a name the format cannot hold or a path given twice
    // (in any case).
    void add_file(std::string_view path, std::span<const std::uint8_t> data, int level = -1,
                  std::uint64_t last_write_time = 0);
    // A folder, for folders without files.
    void add_folder(std::string_view path, std::uint64_t last_write_time = 0);

    std::vector<std::uint8_t> finish() const;

private:
    struct node;
    node& folder_for(std::string_view path, std::string_view& name, std::uint64_t time);

    std::unique_ptr<node> root_;
    std::vector<std::uint8_t> data_;
};

// A raw deflate stream (window bits -15) of the data at the zlib level.
std::vector<std::uint8_t> deflate_raw(std::span<const std::uint8_t> data, int level);

} // namespace orvane
