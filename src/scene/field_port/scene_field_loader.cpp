#include "scene/field_port/scene_field_loader.h"

#include "scene/field/field_extend.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <optional>

namespace orvane::scene {

bool scene_field_loader_t::load_environment(core::SFieldSetting& setting, const std::string& path)
{
    return CFieldExtend::Load(setting, path.c_str());
}

core::field_model_ptr scene_field_loader_t::load_model(core::field_work_t& work, const std::string& path,
                                                       const D3DXVECTOR3& translation, const std::string& side_file)
{
    auto* map = dynamic_cast<CFieldMap*>(&work.field_map);
    if (!map)
        return nullptr;
    // A faulty text (its error is in the log) binds like a missing one: every material plain.
    std::optional<CXFileExtend> text;
    if (!side_file.empty() && !text.emplace().Load(side_file.c_str()))
        text.reset();
    D3DXMATRIX placement;
    D3DXMatrixTranslation(&placement, translation.x, translation.y, translation.z);
    CModel* model = map->Load(path.c_str(), text ? &*text : nullptr, nullptr, &placement, false);
    if (!model)
        return nullptr;
    // The map lets go of its model at its next load; the field keeps this one.
    model->AddRef();
    return core::field_model_ptr(model, [](core::field_model_t* held) { static_cast<CModel*>(held)->Release(); });
}

void install_scene_field_loader()
{
    static scene_field_loader_t loader;
    stratum::install_field_loader_port(&loader);
}

} // namespace orvane::scene
