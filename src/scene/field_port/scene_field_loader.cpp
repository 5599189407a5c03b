#include "scene/field_port/scene_field_loader.h"

#include "scene/field/field_extend.h"

namespace orvane::scene {

bool scene_field_loader_t::load_environment(core::SFieldSetting& setting, const std::string& path)
{
    return CFieldExtend::Load(setting, path.c_str());
}

void install_scene_field_loader()
{
    static scene_field_loader_t loader;
    stratum::install_field_loader_port(&loader);
}

} // namespace orvane::scene
