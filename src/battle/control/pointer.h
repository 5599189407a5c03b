#pragma once
// Where the mouse pointer is on the played floor: on the screen, on the floor plane, in which
// cell, and in which of the eight directions from the player. The input step refreshes it; the
// mouse commands and the hover read it.
#include "battle/stratum/grid.h"
#include "core/inputter.h"
#include "foundation/text/rc_string.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <limits>
#include <memory>

struct D3DScreenProjection;

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle {

class system_t;

struct pointer_t {
    static constexpr float unset = std::numeric_limits<float>::quiet_NaN();

    // The cursor at the pixel centre, in client pixels.
    D3DXVECTOR2 screen{unset, unset};
    // Where the pointer's ray meets the floor plane y = 0, else the far end of the ray.
    D3DXVECTOR3 world{unset, unset, unset};
    stratum::grid_point grid{unset, unset};
    stratum::cell_pos cell = stratum::unset_cell_pos;
    // The centre of the player's cell box, and `grid` measured from it.
    stratum::grid_point centre{unset, unset};
    D3DXVECTOR2 offset{0, 0};
    stratum::cell_pos offset_cell{0, 0};
    // Radians clockwise from north as seen from the player, and its direction (-1 none).
    float angle = unset;
    std::int32_t direction = -1;
    // Kept by the facing reader between its calls.
    D3DXVECTOR2 previous_screen{unset, unset};
    // The cursor lies in the view rectangle.
    bool in_window = false;
    // In the view rectangle, or at least inside the logical screen.
    bool in_view = false;

    // Reads the cursor when the input layer saw it move, the device's camera and screen size.
    void update(const inputter::state_t& input, const std::shared_ptr<unit::unit_t>& player);
    // The same with the cursor, the camera (null: none) and the logical screen size given.
    void update(D3DXVECTOR2 cursor, bool cursor_in_window, const D3DScreenProjection* camera, std::int32_t width,
                std::int32_t height, const unit::unit_t* player);
};

// The three debug lines of the pick record; the last one also shows the system's turn counters.
void debug_text_pointer(const pointer_t& pointer, string_t& out);
void debug_text_position(const pointer_t& pointer, string_t& out);
void debug_text_grid(const pointer_t& pointer, const system_t& system, string_t& out);

} // namespace orvane::battle
