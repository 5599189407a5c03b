#include "ui/menu2/image_texture.h"

#include "device/d3d/font_environment.h"
#include "foundation/path_table.h"

#include <string>

namespace orvane::menu2 {
namespace {

constexpr int image_category = 18;

} // namespace

std::shared_ptr<image_texture_t> load_image_texture(std::string_view name)
{
    const auto& load = d3d::font_environment().load_texture;
    if (!load || name.empty())
        return {};
    for (const char* extension : {".png", ".jpg"}) {
        const std::string file = std::string(name) + extension;
        const char* path = resolve_resource_path(data_path_table, image_category, file.c_str());
        if (!path)
            return {};
        if (auto texture = load(path, 1))
            return texture;
    }
    return {};
}

} // namespace orvane::menu2
