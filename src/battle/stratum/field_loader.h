#pragma once
// What the field construction asks of the scene layer: the environment text parsed into the
// field setting, and models loaded through the field map with their material side files. The
// scene layer installs its port; until then every load answers "nothing", and tests install a
// recording one.
#include "core/has_3d.h"
#include "platform/d3dx/d3dx_math.h"

#include <string>

namespace orvane::stratum {

class field_loader_port_t {
public:
    virtual ~field_loader_port_t() = default;

    // True when the environment text at the path was read into the setting.
    virtual bool load_environment(core::SFieldSetting& /*setting*/, const std::string& /*path*/) { return false; }
    // The model at the path placed by the translation, loaded through the work's field map
    // with its setting and the material side file (empty: none); null when it does not load.
    virtual core::field_model_ptr load_model(core::field_work_t& /*work*/, const std::string& /*path*/,
                                             const D3DXVECTOR3& /*translation*/, const std::string& /*side_file*/)
    {
        return nullptr;
    }
};

// The installed port, or the one that loads nothing.
field_loader_port_t& field_loader_port();
// Null puts the default back.
void install_field_loader_port(field_loader_port_t* port);

} // namespace orvane::stratum
