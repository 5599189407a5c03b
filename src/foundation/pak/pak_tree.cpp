#include "foundation/pak/pak_tree.h"

#include "foundation/files/wildcard.h"
#include "platform/text/cp932.h"
#include "platform/text/upper_case.h"

namespace orvane {

namespace {

pak_folder& children_of(pak_node& node)
{
    if (!node.children)
        node.children = std::make_unique<pak_folder>();
    return *node.children;
}

void add_file(pak_folder& folder, std::u16string name, const pak_record& record, std::uint16_t archive)
{
    auto [it, added] = folder.nodes.try_emplace(std::move(name));
    pak_node& node = it->second;
    if (!added && node.record.last_write_time >= record.last_write_time)
        return;
    node.record = record;
    node.archive = archive;
    node.children.reset();
}

} // namespace

void pak_tree::index(const std::vector<pak_directory_entry>& entries, std::uint16_t archive)
{
    // The open folders with the number of their entries still to come; the root's count is
    // whatever remains, so it sits at the bottom with no limit.
    struct open_folder {
        pak_folder* folder;
        std::uint64_t remaining;
    };
    std::vector<open_folder> open{{&root_, UINT64_MAX}};
    for (const auto& entry : entries) {
        while (open.back().remaining == 0)
            open.pop_back();
        --open.back().remaining;
        pak_folder& folder = *open.back().folder;
        auto name = platform::text::cp932_to_utf16(entry.name);
        for (auto& c : name)
            c = platform::text::to_upper(c);
        if (entry.record.is_folder()) {
            auto [it, added] = folder.nodes.try_emplace(std::move(name));
            if (added) {
                it->second.record = entry.record;
                it->second.archive = archive;
            }
            auto count = std::uint32_t(entry.record.size);
            pak_folder& children = children_of(it->second);
            children.nodes.reserve(children.nodes.size() + count);
            open.push_back({&children, count});
        } else {
            add_file(folder, std::move(name), entry.record, archive);
        }
    }
}

bool pak_tree::find(std::u16string_view upper_path, pak_match& match) const
{
    const pak_folder* folder = &root_;
    for (auto cut = upper_path.find(u'\\'); cut != std::u16string_view::npos; cut = upper_path.find(u'\\')) {
        auto found = folder->nodes.find(upper_path.substr(0, cut));
        if (found == folder->nodes.end() || !found->second.children)
            return false;
        folder = found->second.children.get();
        upper_path.remove_prefix(cut + 1);
    }
    auto report = [&](const std::u16string& name, const pak_node& node) {
        match.name = &name;
        match.record = node.record;
        match.archive = node.archive;
        return true;
    };
    if (!has_wildcard(upper_path)) {
        auto found = folder->nodes.find(upper_path);
        return found != folder->nodes.end() && report(found->first, found->second);
    }
    for (const auto& [name, node] : folder->nodes)
        if (match_find_pattern(upper_path, name))
            return report(name, node);
    return false;
}

} // namespace orvane
