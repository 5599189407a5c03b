#pragma once
// The scene layer's answer to the floor set-up's field loads, kept apart from the scene
// library so that the latter needs nothing of the floors. Installed at start-up.
#include "battle/stratum/field_loader.h"

namespace orvane::scene {

class scene_field_loader_t : public stratum::field_loader_port_t {
public:
    // The field settings text read into the setting; false when it is missing or faulty.
    bool load_environment(core::SFieldSetting& setting, const std::string& path) override;
    // The model loaded through the work's field map (a CFieldMap, else nothing loads) with its
    // material text, placed by the translation.
    core::field_model_ptr load_model(core::field_work_t& work, const std::string& path, const D3DXVECTOR3& translation,
                                     const std::string& side_file) override;
};

// Puts one process-wide loader behind the floor set-up.
void install_scene_field_loader();

} // namespace orvane::scene
