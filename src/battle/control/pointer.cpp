#include "battle/control/pointer.h"

#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "battle/unit/unit.h"
#include "core/input_info.h"
#include "device/d3d/app/screen_projection.h"

namespace orvane::battle {

namespace {

const D3DXPLANE& floor_plane()
{
    static const D3DXPLANE plane = [] {
        const D3DXVECTOR3 origin{0, 0, 0}, up{0, 1, 0};
        D3DXPLANE made;
        D3DXPlaneFromPointNormal(&made, &origin, &up);
        return made;
    }();
    return plane;
}

// Where the ray from the near to the far point meets the floor plane, else the far point;
// NaN throughout when the camera cannot be undone.
D3DXVECTOR3 floor_point(D3DXVECTOR2 screen, const D3DScreenProjection& camera)
{
    const D3DXVECTOR3 near_screen{screen.x, screen.y, 0.0f}, far_screen{screen.x, screen.y, 1.0f};
    D3DXVECTOR3 near_point, far_point;
    if (!D3DXVec3Unproject(&near_point, &near_screen, &camera.viewport, nullptr, nullptr, &camera.view_projection) ||
        !D3DXVec3Unproject(&far_point, &far_screen, &camera.viewport, nullptr, nullptr, &camera.view_projection))
        return {pointer_t::unset, pointer_t::unset, pointer_t::unset};
    // Only the segment counts: the line also meets the plane behind the eye or past the far end.
    const float near_side = D3DXPlaneDotCoord(&floor_plane(), &near_point);
    const float far_side = D3DXPlaneDotCoord(&floor_plane(), &far_point);
    D3DXVECTOR3 hit;
    if (near_side * far_side <= 0.0f && D3DXPlaneIntersectLine(&hit, &floor_plane(), &near_point, &far_point))
        return hit;
    return far_point;
}

} // namespace

void pointer_t::update(const inputter::state_t& input, const std::shared_ptr<unit::unit_t>& player)
{
    D3DXVECTOR2 cursor = screen;
    bool cursor_in_window = in_window;
    if (input.input_info) {
        const auto& [position, inside] = input.input_info->cursor.get();
        cursor = position;
        cursor_in_window = inside;
    }
    D3DScreenProjection camera;
    const bool has_camera = D3D_GetScreenProjection(camera);
    const D3DScreenSize size = D3D_ScreenSize();
    update(cursor, cursor_in_window, has_camera ? &camera : nullptr, size.width, size.height, player.get());
}

void pointer_t::update(D3DXVECTOR2 cursor, bool cursor_in_window, const D3DScreenProjection* camera,
                       std::int32_t width, std::int32_t height, const unit::unit_t* player)
{
    in_window = cursor_in_window;
    in_view = in_window ||
              (cursor.x >= 0.0f && cursor.y >= 0.0f && cursor.x < float(width) && cursor.y < float(height));
    screen = cursor;
    world = camera ? floor_point(screen, *camera) : D3DXVECTOR3{unset, unset, unset};
    grid = {stratum::world_axis_to_grid(world.x, stratum::grid_width, false),
            stratum::world_axis_to_grid(world.z, stratum::grid_height, true)};
    cell = stratum::cell_of_point(grid);

    if (!player) {
        centre = {unset, unset};
        offset = {0, 0};
        offset_cell = {0, 0};
        angle = unset;
        direction = stratum::no_direction;
        return;
    }
    const stratum::cell_pos player_cell{player->area.x0, player->area.y0};
    centre = stratum::cell_center(player->area);
    offset = grid - centre;
    offset_cell = stratum::cell_of_point(offset);
    // Within the player's own cell the exact point gives the direction; elsewhere the cell does.
    angle = cell == player_cell
                ? stratum::vector_angle(offset)
                : stratum::vector_angle(stratum::cell_to_point(cell) - stratum::cell_to_point(player_cell));
    direction = stratum::direction_of_angle(angle);
}

} // namespace orvane::battle
