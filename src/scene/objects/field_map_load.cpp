#include "scene/objects/field_map_load.h"

#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/settings.h"
#include "scene/field/field_map.h"
#include "scene/field/xfile_extend.h"

#include <filesystem>
#include <optional>

namespace pellis {
namespace {

constexpr int mesh_category = 21;

} // namespace

orvane::scene::CFieldMap* load_field_map(const char* name, const field_map_load_t& how)
{
    auto* map = new orvane::scene::CFieldMap();
    orvane::d3d::scoped_load_reduction reduced(orvane::settings.field_reduce);
    const std::string path = orvane::resolve_data_name(mesh_category, name ? name : "");
    // A faulty side text (its error is in the log) binds every material plain, as a missing one does.
    std::optional<orvane::scene::CXFileExtend> text;
    if (how.side_text) {
        const std::string side = std::filesystem::path(path).replace_extension("txt").string();
        orvane::pak_find_record_a found;
        if (orvane::find_first_file_any(side, &found, nullptr) && !text.emplace().Load(side.c_str()))
            text.reset();
    }
    if (!map->Load(path.c_str(), text ? &*text : nullptr, how.caller_value, how.placement, how.unique)) {
        map->Release();
        return nullptr;
    }
    return map;
}

} // namespace pellis
