#pragma once
// The exchange of places: a unit's puppet travels half a circle to its end point once the
// watched object is gone, fading in or out (the first form) or keeping its alpha (the form of
// two actors exchanging places). It runs on its own in the presentation's container.
#include "battle/stratum/grid.h"
#include "core/advancer.h"
#include "interface/commands/command/command.h"

#include <cstdint>
#include <memory>

namespace orvane::Interface {

class actor_t;

class swap_t final : public sustained_command_t, public advancer::node_t {
public:
    // The unit's actor found when the motion begins; it comes in from 0.4 cells before `point`
    // fading in (`arriving`), or leaves `point` fading out and is put back on it at the end.
    swap_t(implement_t* owner, std::int32_t unit_id, bool arriving, stratum::grid_point point, double duration,
           std::weak_ptr<void> watched);
    // The actor's puppet from where it stands around `centre` to `end`, its alpha untouched.
    swap_t(implement_t* owner, const std::shared_ptr<actor_t>& actor, stratum::grid_point centre,
           stratum::grid_point end, double duration, std::weak_ptr<void> watched);

    void advance(const advancer::state_t& state) override;

    std::weak_ptr<void> watched;
    std::weak_ptr<actor_t> actor;
    std::int32_t unit_id;
    float radius;
    stratum::grid_point end_point;
    stratum::grid_point centre;
    double elapsed = 0.0;
    double duration;
    double alpha_from = 0.0;
    double alpha_to = 1.0;
    std::shared_ptr<double> alpha;
    float angle_from = 0.0f;
    float angle_to = 0.0f;
    float angle = 0.0f;
    bool needs_actor;

private:
    void set_path(bool arriving);
};

} // namespace orvane::Interface
