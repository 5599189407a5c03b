#pragma once
// The camp's 2D draws as its draw pass runs them.
#include "camp/system/camp_system.h"
#include "device/d3d/draw/graphic_context.h"
#include "device/d3d/draw/graphic_states.h"

namespace orvane::camp::test {

inline void draw_camp(system_t& camp)
{
    graphic::states_2d_t states;
    graphic::context_t context = graphic::make_root_context();
    camp.draws.for_each([&](draw::node_t& node) { node.prepare(context); });
    const graphic::context_states_t context_states(context);
    camp.draws.sort_if_needed();
    camp.draws.for_each([&](draw::node_t& node) { node.draw(context); });
}

} // namespace orvane::camp::test
