#include "scene/articulated/project_cache.h"

#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "foundation/runtime/locks.h"
#include "foundation/settings/settings.h"
#include "scene/articulated/project_files.h"

#include <algorithm>
#include <unordered_set>

namespace orvane::articulated::shared {

namespace {

struct caches_t {
    CRITICAL_SECTION lock;
    name_table_t<std::weak_ptr<SsProject>> projects;
    name_table_t<std::weak_ptr<D3DTexture>> textures;
    std::size_t purge_baseline = 0;
};

caches_t& caches()
{
    static caches_t shared;
    return shared;
}

constexpr std::size_t purge_distance = 16;

D3DTexture* load_texture(const std::string& path, bool quiet)
{
    D3DTextureLoadSettings& load = D3D_TextureLoadSettings();
    const UINT saved_levels = load.mip_levels;
    load.mip_levels = settings.mip_map != 0 ? 3 : 1;
    const std::int32_t saved_logging = log_enabled;
    if (quiet)
        log_enabled = 0;
    D3DTexture* texture = nullptr;
    if (FAILED(D3D_LoadTexture(path.c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
        texture = nullptr;
    log_enabled = saved_logging;
    load.mip_levels = saved_levels;
    return texture;
}

// The cell map's texture: shared with any live map of the same image, else loaded, first by
// the file name alone in the image directory (quietly), then by the full path.
void bind_texture(SsCellMap& map, const std::string& image_directory)
{
    const std::string full_path = JoinPath(image_directory, map.image_path);
    const std::string key = ProjectKey(NormalizePath(full_path.c_str()));
    std::weak_ptr<D3DTexture>& entry = caches().textures[key];
    map.texture = entry.lock();
    if (!map.texture) {
        D3DTexture* texture = nullptr;
        const std::string_view folder = DirectoryOf(map.image_path);
        if (!folder.empty())
            texture = load_texture(JoinPath(image_directory, std::string_view(map.image_path).substr(folder.size())),
                                   true);
        if (!texture)
            texture = load_texture(full_path, false);
        if (texture) {
            map.texture = d3d::share_texture(texture);
            entry = map.texture;
        }
    }
    const D3DTexture* texture = map.texture.get();
    if (texture && texture->image_width && texture->image_height && texture->tex_width && texture->tex_height) {
        map.u_scale = (double(texture->width) / texture->image_width) / texture->tex_width;
        map.v_scale = (double(texture->height) / texture->image_height) / texture->tex_height;
    } else {
        map.u_scale = map.v_scale = 0;
    }
}

const SsPartAnime* anime_of_part(const SsAnimation& animation, std::int32_t array_index)
{
    for (const SsPartAnime& anime : animation.part_animes)
        if (anime.part && anime.part->array_index == array_index)
            return &anime;
    return nullptr;
}

const SsPart* part_at(const SsAnimePack& pack, std::int32_t array_index)
{
    for (const SsPart& part : pack.parts)
        if (part.array_index == array_index)
            return &part;
    return nullptr;
}

// The part animation of the nearest ancestor part that has one in this animation. The walk
// stops at a part it has seen, so parent indices that loop end it.
const SsPartAnime* animated_ancestor(const SsAnimePack& pack, const SsAnimation& animation, const SsPart& part)
{
    std::unordered_set<std::int32_t> visited{part.array_index};
    for (std::int32_t index = part.parent_index; index != -1 && visited.insert(index).second;) {
        if (const SsPartAnime* found = anime_of_part(animation, index))
            return found;
        const SsPart* ancestor = part_at(pack, index);
        if (!ancestor)
            return nullptr;
        index = ancestor->parent_index;
    }
    return nullptr;
}

// The name without its extension.
std::string_view stem_of(std::string_view name)
{
    const std::size_t folder = DirectoryOf(name).size();
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot >= folder ? name.substr(0, dot) : name;
}

void index_pack(SsAnimePack& pack, const name_table_t<const SsCellMap*>& maps_by_name)
{
    name_table_t<const SsPart*> parts_by_name;
    for (const SsPart& part : pack.parts)
        parts_by_name.try_emplace(part.name, &part);
    for (SsAnimation& animation : pack.animations) {
        pack.animations_by_name.try_emplace(UpperName(animation.name), &animation);
        for (SsPartAnime& anime : animation.part_animes) {
            std::stable_partition(anime.attributes.begin(), anime.attributes.end(),
                                  [](const SsAttribute& attribute) { return attribute.kind == attr_cell; });
            const auto part = parts_by_name.find(anime.part_name);
            anime.part = part == parts_by_name.end() ? nullptr : part->second;
        }
        for (SsPartAnime& anime : animation.part_animes)
            if (anime.part && anime.part->parent_index != -1)
                anime.parent = animated_ancestor(pack, animation, *anime.part);
    }
    for (const std::string& name : pack.cell_map_names) {
        const auto found = maps_by_name.find(UpperName(stem_of(name)));
        pack.cell_maps.push_back(found == maps_by_name.end() ? nullptr : found->second);
    }
}

// The tables and textures a freshly loaded project needs for playback.
void index_project(SsProject& project, const std::string& path)
{
    const std::string image_directory = UpperName(JoinPath(DirectoryOf(path), project.settings.image_base_directory));
    name_table_t<const SsCellMap*> maps_by_name;
    for (const auto& map : project.cell_maps) {
        maps_by_name.try_emplace(UpperName(map->name), map.get());
        for (const SsCell& cell : map->cells)
            map->cells_by_name.try_emplace(cell.name, &cell);
        bind_texture(*map, image_directory);
    }
    for (const auto& pack : project.packs) {
        project.packs_by_name.try_emplace(UpperName(pack->name), pack.get());
        index_pack(*pack, maps_by_name);
    }
}

} // namespace

std::shared_ptr<SsProject> GetProject(const std::string& path)
{
    caches_t& shared = caches();
    critical_section_guard_t guard(&shared.lock);
    std::weak_ptr<SsProject>& entry = shared.projects[ProjectKey(path)];
    if (auto live = entry.lock())
        return live;
    std::shared_ptr<SsProject> project = LoadProjectFile(path);
    if (!project) {
        log_printf("%s: error: %s \"%s\"", "articulated::shared::GetProject", "Articulated project load error.",
                   path.c_str());
        return nullptr;
    }
    index_project(*project, path);
    entry = project;
    const std::size_t size = shared.projects.size();
    if (std::max(size, shared.purge_baseline) - std::min(size, shared.purge_baseline) >= purge_distance)
        PurgeCaches();
    return project;
}

void PurgeCaches()
{
    caches_t& shared = caches();
    critical_section_guard_t guard(&shared.lock);
    std::erase_if(shared.projects, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(shared.textures, [](const auto& entry) { return entry.second.expired(); });
    shared.purge_baseline = shared.projects.size();
}

std::size_t ProjectCacheSize()
{
    critical_section_guard_t guard(&caches().lock);
    return caches().projects.size();
}

std::size_t TextureCacheSize()
{
    critical_section_guard_t guard(&caches().lock);
    return caches().textures.size();
}

} // namespace orvane::articulated::shared
