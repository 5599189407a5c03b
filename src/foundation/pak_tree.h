#pragma once
#include "foundation/pak_directory.h"

#include <memory>
#include <string>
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

// Names are upper-cased; files and folders share one map.
struct pak_folder {
    std::unordered_map<std::u16string, pak_node> nodes;
};

// A node found by a lookup, copied out of the tree.
struct pak_match {
    std::u16string name; // upper-cased, as stored
    pak_record record;
    std::uint16_t archive = 0;
};

// The folder tree all archives are indexed into. Not locked: its owner serialises access.
class pak_tree {
public:
    // Adds one archive's parsed directory. A folder several archives hold is merged; of two
    // files with one path the later last-write time wins, and on a tie the first indexed stays.
    void index(const std::vector<pak_directory_entry>& entries, std::uint16_t archive);

    // Looks up a path relative to the archive root, components separated by '\'. The last
    // component may hold wildcards; then the first match in the folder's order wins.
    bool find(std::u16string_view relative_path, pak_match& match) const;

    void clear() { root_.nodes.clear(); }

private:
    pak_folder root_;
};

} // namespace orvane
