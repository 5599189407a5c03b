#include "interface/hud/radar/minimap.h"

#include "core/has_3d.h"

namespace orvane::Interface {

std::shared_ptr<minimap_t> minimap_t::attach(core::has_3d_implement_t* layer)
{
    auto made = std::make_shared<minimap_t>();
    if (layer) {
        layer->minimap = made;
        layer->hook_models();
    }
    return made;
}

} // namespace orvane::Interface
