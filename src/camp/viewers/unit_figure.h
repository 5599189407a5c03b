#pragma once
// The full figure of a unit at the bottom right of the camp screen, shown once the cursor has
// rested on its row for longer than one key repeat: a cursor moving over a list with auto-repeat
// loads no figure.
#include "core/advancer.h"
#include "device/d3d/draw/draw_bone.h"
#include "foundation/types/pre_shared.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class system_t;

class figure_holder_t : public advancer::node_t, public pre_shared::enable_pre_shared_from_this<figure_holder_t> {
public:
    static constexpr draw::priority_id figure_priority = 0x7FFF8011;
    static constexpr std::int32_t sprite_kind = 0x53;

    // Made by show_figure only: waits in the camp's advancers.
    figure_holder_t(std::weak_ptr<figure_holder_t> self, system_t& system, std::int32_t race, double wait);
    figure_holder_t(const figure_holder_t&) = delete;
    figure_holder_t& operator=(const figure_holder_t&) = delete;

    // Counts the wait down while the camp runs; then loads the figure once (a sprite actor row
    // only) and leaves the advancers, loaded or not.
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<void> figure;
    system_t* system;
    std::int32_t race;
    double wait;
};

// The holders made so far (expired ones are dropped by the next show_figure).
std::vector<std::weak_ptr<figure_holder_t>>& figure_holders();
// Seconds a figure waits: the input layer's key-repeat interval and a tenth of a second.
double figure_wait();

// Empty for race 0; else the race's live holder (its wait starts again while it still waits) or
// a new one.
std::shared_ptr<void> show_figure(system_t& system, std::int32_t race);

} // namespace orvane::camp
