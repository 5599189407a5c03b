#pragma once
// A flash over the whole game picture that marks a moment of the camp: drawn from the top-level
// draw list, so above the menus and balloons, and fading out over half a second of running
// time. It keeps itself in the camp's core and removes itself once faded.
#include "app/frame/toplevel_draw.h"
#include "core/advancer.h"
#include "core/suicider.h"
#include "platform/d3d9/d3d9_types.h"

#include <memory>

namespace orvane::camp {

class system_t;

class solid_flash_t : public advancer::node_t, public suicider::node_t, public has_toplevel_draw_t {
public:
    // Made by make_pre_shared; the maker may drop its pointer at once.
    solid_flash_t(const std::shared_ptr<solid_flash_t>& self, system_t& system);

    // Runs only while game time runs.
    void advance(const advancer::state_t& state) override;
    void draw() override;
    // The colour with its alpha scaled by the share of the time left.
    D3DCOLOR current_colour() const;

    D3DCOLOR colour = 0xFFFFFFFF;
    double duration = 0.5;
    double elapsed = 0.0;
};

} // namespace orvane::camp
