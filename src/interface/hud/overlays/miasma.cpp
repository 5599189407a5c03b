#include "interface/hud/overlays/miasma.h"

#include "core/core.h"
#include "data/tables/config_documents.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/cockpit/layout_projection.h"
#include "ui/widget/boxes.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

constexpr double roll_factor = 0.2;

} // namespace

std::shared_ptr<miasma_t> miasma_t::make(core::core_t& core)
{
    auto made = std::make_shared<miasma_t>(core);
    start_node(core, made);
    return made;
}

miasma_t::miasma_t(core::core_t& core) : image(std::make_shared<widget::image_box_t>(picture))
{
    value.set(0, false);
    image->set_position(layout_centre_x, layout_centre_y);
    image->set_align({0, 1}); // centred on the layout's centre, covering the screen
    image->set_opacity(0.0);
    image->set_priority(priority, 1.0f);
    core.draws.add(image);
}

int miasma_t::level_alpha(int level)
{
    const int last = std::max(data::config_int(level_count_config, 0) - 1, 0);
    const int index = level >= 0 && level < last ? level : last;
    return int(std::trunc(data::config_real(first_opacity_config + 3 * index, 0.0) * 255.0));
}

void miasma_t::set_level(int level, bool jump)
{
    value.set(level_alpha(level), jump);
    moving = true;
    if (jump)
        update();
}

void miasma_t::update()
{
    const int shown = value.shown_integer();
    image->set_opacity(shown / 255.0);
    moving = shown != value.target;
}

void miasma_t::advance(const advancer::state_t& state)
{
    if (!moving || !state.running)
        return;
    value.advance(state.advance_dt * roll_factor);
    update();
}

} // namespace orvane::Interface
