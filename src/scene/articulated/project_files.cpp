#include "scene/articulated/project_files.h"

#include "foundation/files/path_table.h"
#include "foundation/text/mb_text.h"
#include "platform/text/cp932.h"
#include "scene/articulated/ss_xml_read.h"

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

namespace orvane::articulated::shared {

namespace {

constexpr int articulated_category = 15;
constexpr int root_category = 0;

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

// The next separator at or after `from`, stepping over two-byte characters (whose second byte
// may be a backslash); the size when there is none.
std::size_t next_separator(std::string_view path, std::size_t from)
{
    for (std::size_t i = from; i < path.size(); ++i) {
        if (platform::text::is_lead_byte(static_cast<unsigned char>(path[i])) && i + 1 < path.size())
            ++i;
        else if (is_separator(path[i]))
            return i;
    }
    return path.size();
}

bool is_absolute(std::string_view path)
{
    return !path.empty() && is_separator(path.front());
}

std::string with_backslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

file_bytes read_from_file_layer(std::string_view path, std::uint32_t* size)
{
    return read_whole_file_a(path, size);
}

file_source_t file_source = read_from_file_layer;

// Parses the file and hands its root element of that name to the reader; null on any failure.
template <typename Object>
std::unique_ptr<Object> load_xml(const std::string& path, const char* root_name,
                                 void (*read)(const tinyxml2::XMLElement&, Object&))
{
    auto object = std::make_unique<Object>();
    std::uint32_t size = 0;
    const file_bytes bytes = file_source(path, &size);
    if (!bytes)
        return nullptr;
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.get(), size) != tinyxml2::XML_SUCCESS)
        return nullptr;
    const tinyxml2::XMLElement* root = document.FirstChildElement(root_name);
    if (!root)
        return nullptr;
    read(*root, *object);
    return object;
}

// The file a name of the project's lists stands for: the project directory joined with the
// base directory, then the name.
std::string listed_file(const SsProject& project, const std::string& base, const std::string& name)
{
    const std::string folder = JoinPath(project.directory, base);
    return CanonicalPath(folder.empty() ? name : folder + '\\' + name);
}

} // namespace

std::string CanonicalPath(std::string_view path)
{
    struct component_t {
        std::string_view name;
        char separator; // the one after the name, 0 at the end
    };
    std::vector<component_t> kept;
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t end = next_separator(path, start);
        const std::string_view name = path.substr(start, end - start);
        const char separator = end < path.size() ? path[end] : 0;
        start = end + 1;
        if (name.empty() || name == ".")
            continue;
        if (name == "..") {
            if (!kept.empty() && kept.back().name != "..")
                kept.pop_back();
            else if (!is_absolute(path))
                kept.push_back({name, separator}); // above a relative start: kept
            continue;
        }
        kept.push_back({name, separator});
    }
    std::string out;
    if (is_absolute(path))
        out += path.front();
    // A path that ended in a separator keeps one, also when its last component was "." or "..".
    const bool folder = !path.empty() && is_separator(path.back());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        out += kept[i].name;
        if (i + 1 < kept.size())
            out += kept[i].separator ? kept[i].separator : '\\';
        else if (folder)
            out += path.back();
    }
    return out;
}

std::string_view DirectoryOf(std::string_view path)
{
    std::size_t end = 0;
    for (std::size_t at = next_separator(path, 0); at < path.size(); at = next_separator(path, at + 1))
        end = at + 1;
    return path.substr(0, end);
}

std::string JoinPath(std::string_view directory, std::string_view path)
{
    if (is_absolute(path) || directory.empty())
        return CanonicalPath(path);
    std::string joined(directory);
    if (!is_separator(joined.back()))
        joined += '\\';
    joined += path;
    return CanonicalPath(joined);
}

std::string UpperName(std::string_view name)
{
    std::string upper(name);
    mb_to_upper(upper.data(), upper.size());
    return upper;
}

std::string NormalizePath(const char* path)
{
    std::string resolved = path ? path : "";
    if (!is_absolute(resolved))
        if (const char* found = resolve_resource_path(data_path_table, articulated_category, resolved.c_str()))
            resolved = found;
    return UpperName(CanonicalPath(resolved));
}

const std::string& DataFolder(int category)
{
    auto folder_of = [](int of) {
        const char* sample = resolve_resource_path(data_path_table, of, "_");
        std::string folder(DirectoryOf(sample ? sample : ""));
        if (folder.empty() || !is_separator(folder.back()))
            folder += '\\';
        return UpperName(CanonicalPath(folder));
    };
    static const std::string articulated = folder_of(articulated_category);
    static const std::string root = folder_of(root_category);
    return category == articulated_category ? articulated : root;
}

std::string ProjectKey(const std::string& normalised)
{
    // Keys do not depend on which separator a path was written with.
    const std::string path = with_backslashes(normalised);
    for (const int category : {articulated_category, root_category}) {
        const std::string folder = with_backslashes(DataFolder(category));
        if (path.starts_with(folder))
            return path.substr(folder.size());
    }
    return path;
}

const SsAnimePack* FindPack(const SsProject* project, std::string_view name)
{
    if (!project)
        return nullptr;
    const auto found = project->packs_by_name.find(UpperName(name));
    return found == project->packs_by_name.end() ? nullptr : found->second;
}

const SsAnimation* FindAnimation(const SsAnimePack* pack, std::string_view name)
{
    if (!pack)
        return nullptr;
    const auto found = pack->animations_by_name.find(UpperName(name));
    return found == pack->animations_by_name.end() ? nullptr : found->second;
}

const SsCell* FindCell(const SsCellMap* map, std::string_view name)
{
    if (!map)
        return nullptr;
    const auto found = map->cells_by_name.find(name);
    return found == map->cells_by_name.end() ? nullptr : found->second;
}

std::unique_ptr<SsAnimePack> LoadAnimePackFile(const std::string& path)
{
    return load_xml<SsAnimePack>(path, "SpriteStudioAnimePack", detail::read_anime_pack);
}

std::unique_ptr<SsCellMap> LoadCellMapFile(const std::string& path)
{
    return load_xml<SsCellMap>(path, "SpriteStudioCellMap", detail::read_cell_map);
}

std::unique_ptr<SsProject> LoadProjectFile(const std::string& path)
{
    auto project = load_xml<SsProject>(path, "SpriteStudioProject", detail::read_project);
    if (!project)
        return nullptr;
    project->directory = DirectoryOf(path);
    for (const std::string& name : project->anime_pack_names)
        if (auto pack = LoadAnimePackFile(listed_file(*project, project->settings.anime_base_directory, name)))
            project->packs.push_back(std::move(pack));
    for (const std::string& name : project->cell_map_names)
        if (auto map = LoadCellMapFile(listed_file(*project, project->settings.cell_map_base_directory, name)))
            project->cell_maps.push_back(std::move(map));
    return project;
}

file_source_t SetFileSource(file_source_t source)
{
    const file_source_t previous = file_source;
    file_source = source ? source : read_from_file_layer;
    return previous;
}

} // namespace orvane::articulated::shared
