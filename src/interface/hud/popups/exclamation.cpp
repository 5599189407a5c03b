#include "interface/hud/popups/exclamation.h"

#include "battle/stratum/grid_world.h"
#include "core/core.h"
#include "core/ports.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/cockpit/layout_projection.h"
#include "ui/widget/boxes.h"

#include <algorithm>

namespace orvane::Interface {

std::shared_ptr<exclamation_t> exclamation_t::pop(core::core_t& core, const stratum::cell_pos& cell)
{
    auto made = std::make_shared<exclamation_t>(core, cell);
    start_node(core, made);
    return made;
}

exclamation_t::exclamation_t(core::core_t& core, const stratum::cell_pos& cell)
    : image(std::make_shared<widget::image_box_t>(image_id)), cell(cell), camera(&core::camera_info())
{
    image->set_priority(image_priority, 1.0f);
    core.draws.add(image);
    update(0.0);
    core::shell_port().play_sound("sc701");
}

double exclamation_t::opacity_at(double e)
{
    double opacity = 1.0;
    if (e < 0.1)
        opacity = e / 0.1;
    else if (e > 0.9)
        opacity = 1.0 - (e - 0.9) / (1.0 - 0.9);
    return std::clamp(opacity, 0.0, 1.0);
}

float exclamation_t::squash_at(double e)
{
    if (e < 0.15)
        return std::clamp(float(0.05f + 0.95f * e / 0.15), 0.05f, 1.0f);
    if (e < 0.25)
        return std::clamp(float(1.0 - 0.05f * (e - 0.15) / 0.1), 0.95f, 1.0f);
    return std::clamp(float(0.95f + 0.05f * (e - 0.25) / (0.35 - 0.25)), 0.95f, 1.0f);
}

void exclamation_t::update(double e)
{
    if (!image)
        return;
    const D3DXVECTOR2 point = layout_point(stratum::cell_pos_to_world(cell), *camera);
    image->set_position(point.x, point.y - lift);
    image->set_opacity(opacity_at(e));
    image->set_scale(base_scale, base_scale * squash_at(e));
}

void exclamation_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.advance_dt;
    if (elapsed < lifetime) {
        update(elapsed);
        return;
    }
    image.reset();
    suicide();
}

} // namespace orvane::Interface
