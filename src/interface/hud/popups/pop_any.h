#pragma once
// Pop-ups that rise from a cell of the field: an image or a character sprite that climbs quickly
// and slows toward the top, grows, fades in, holds and fades out, and may fire an effect request
// shortly before its end. Each keeps itself alive through its core and goes at the end of its
// life, taking its shape with it.
#include "battle/presentation/presentation.h"
#include "battle/stratum/grid.h"
#include "core/advancer.h"
#include "core/render_node.h"
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"
#include "interface/hud/popups/pop_shapes.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface::POP_ANY {

// The timing of a pop-up, in seconds of running game time, and its travel and scale.
struct pop_profile_t {
    double fade_in_end;
    double hold_end; // the fade-out starts here
    double life_end;
    double rise_time;
    float base_offset; // layout pixels from the projected point
    float rise_height; // layout pixels of the rise; negative is upward
    double scale_time;
    float scale_from;
    float scale_to;
};

// Every profile fades out over its last 0.33 s.
inline constexpr double fade_out_time = 0.33;

inline constexpr pop_profile_t image_pop_profile{0.5, 2.5 - fade_out_time, 2.5, 1.4, -75, -75, 0.6, 0.25f, 1.0f};
inline constexpr pop_profile_t sprite_pop_profile{0.5, 2.5 - fade_out_time, 2.5, 1.4, -75, -100, 0.6, 0.25f, 1.0f};
inline constexpr pop_profile_t item_pop_profile{0.5, 1.25 - fade_out_time, 1.25, 0.9, -75, -75, 0.6, 0.25f, 1.0f};
inline constexpr pop_profile_t quick_item_pop_profile{0.0, 0.7 - fade_out_time, 0.7, 0.4, -75, -75, 0.6, 0.66f, 0.66f};

// A unit effect the pop-up asks its presentation for once, `offset` seconds from its end.
struct pop_request_t {
    battle::presentation_t* facade;
    std::int32_t kind;
    std::int32_t effect_id;
    battle::cell_area_t area; // the cell: x, y, x + 1, y + 1
    double offset;
};

class pop_any_t : public advancer::node_t,
                  public suicider::node_t,
                  public pre_shared::enable_pre_shared_from_this<pop_any_t> {
public:
    // Registered with the core, which keeps it, and shown at once at its start.
    pop_any_t(std::weak_ptr<pop_any_t> self, core::core_t& core, const stratum::cell_pos& cell,
              const pop_profile_t& profile, std::unique_ptr<pop_request_t> request, std::shared_ptr<shape_t> shape);

    // Moves on by the sub-step's running time; at the end of its life it goes, dropping a request
    // that has not fired.
    void advance(const advancer::state_t& state) override;
    // Places, scales and fades the shape for `elapsed`, and fires the request when its time came.
    void update();

    D3DXVECTOR3 position; // the cell's world point
    const pop_profile_t* profile;
    std::shared_ptr<shape_t> shape;
    std::unique_ptr<pop_request_t> request;
    double elapsed = 0;
    // The camera the cell is projected with: the frame last drawn's.
    const render::camera_info_t* camera;

private:
    core::core_t& core_;
};

// An image rising from the cell for 2.5 s.
std::shared_ptr<pop_any_t> make_image_pop(core::core_t& core, const stratum::cell_pos& cell,
                                          std::unique_ptr<image_shape_t> shape);
// An item's image with the item profile (or the quick one) and its request, which may be null.
std::shared_ptr<pop_any_t> make_item_pop(core::core_t& core, const stratum::cell_pos& cell,
                                         const pop_profile_t& profile, std::unique_ptr<pop_request_t> request,
                                         std::unique_ptr<image_shape_t> shape);
// A character sprite rising higher than an image, for 2.5 s.
std::shared_ptr<pop_any_t> make_sprite_pop(core::core_t& core, const stratum::cell_pos& cell,
                                           std::shared_ptr<sprite_shape_t> shape);

} // namespace orvane::Interface::POP_ANY
