#pragma once
#include "foundation/pak/pak_directory.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

struct pak_folder;

// One name of the merged tree: the record that supplied it and that record's archive.
struct pak_node {
    pak_record record;
    std::uint16_t archive = 0;
    std::unique_ptr<pak_folder> children; // null until a folder record gives it entries
};

// Looks names up by view, so a lookup makes no string.
struct pak_name_hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view name) const { return std::hash<std::u16string_view>{}(name); }
};

// Names are upper-cased; files and folders share one map.
struct pak_folder {
    std::unordered_map<std::u16string, pak_node, pak_name_hash, std::equal_to<>> nodes;
};

// A node found by a lookup: its record copied out, its name in the tree (valid while the
// tree is unchanged).
struct pak_match {
    const std::u16string* name = nullptr; // upper-cased, as stored
    pak_record record;
    std::uint16_t archive = 0;
};

// The folder tree all archives are indexed into. Not locked: its owner serialises access.
class pak_tree {
public:
    // Adds one archive's parsed directory. A folder several archives hold is merged; of two
    // files with one path the later last-write time wins, and on a tie the first indexed stays.
    void index(const std::vector<pak_directory_entry>& entries, std::uint16_t archive);

    // Looks up an upper-cased path relative to the archive root, components separated by
    // '\'. The last component may hold wildcards; then the first match in the folder's order
    // wins.
    bool find(std::u16string_view upper_path, pak_match& match) const;

    void clear() { root_.nodes.clear(); }

private:
    pak_folder root_;
};

} // namespace orvane
