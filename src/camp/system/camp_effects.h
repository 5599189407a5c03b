#pragma once
// The camp's share of the visual-effect engine: one node that advances the registered effects
// and draws their groups over the camp screen with the effect camera, for at least the time the
// effects started in the camp asked for, and as long after as any effect still lives.
#include "core/advancer.h"
#include "core/draw_node.h"
#include "core/suicider.h"

#include <memory>

namespace orvane::camp {

class system_t;

class effects_t : public advancer::node_t, public draw::node_t, public suicider::node_t {
public:
    static constexpr draw::priority_id draw_priority = 0x7FFF8015;

    // Made by make_pre_shared: enters the camp's advance and draw containers and its core.
    effects_t(const std::shared_ptr<effects_t>& self, system_t& system);

    void advance(const advancer::state_t& state) override;
    void draw(graphic::context_t& context) override;

    // Seconds of running time left; the node ends when they are spent and no effect lives.
    double remaining = 0.0;
};

// The camp's live effects node (a new one when there is none), with at least `seconds` left.
// A new node marks the camp as having used effects, so that its teardown clears them.
std::shared_ptr<effects_t> acquire_effects(system_t& system, double seconds);

// Draws the effect groups the camp shows: group 0 with depth, then 6, 2 and 5 blended over it.
// The device states it changes are put back afterwards.
void draw_effect_layers();

} // namespace orvane::camp
