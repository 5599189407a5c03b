#include "battle/system/world/camera_looks.h"

#include "battle/presentation/presentation.h"
#include "battle/stratum/grid_world.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "core/display_aspect.h"
#include "core/field_camera.h"
#include "core/ports.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace orvane::battle {

namespace {

constexpr float unset = std::numeric_limits<float>::quiet_NaN();
constexpr float orbit_time_factor = 1.5f;
constexpr float view_angle_time_factor = 2.0f;
constexpr float light_fade_seconds = 0.5f;

// The default durations are multiples of the scene camera's sixth value.
float camera_base_time(const system_t& system)
{
    const auto& camera = static_cast<const core::has_3d_t&>(system).implement->field.target_camera;
    return camera ? (*camera)[graphic::raw_camera_t::distance] : 0.0f;
}

float move_time(float time)
{
    return core::shell_port().scenario_skipping() ? 0.0f : time;
}

std::array<float, 3> as_array(const D3DXVECTOR3& point)
{
    return {point.x, point.y, point.z};
}

void push_camera(system_t& system, presentation_command_ptr command)
{
    system.interface->container()->push(std::move(command));
}

// The centre of the sphere around the corner cells of the living elites, in grid units; empty
// when none lives.
std::optional<D3DXVECTOR3> elites_centre(const system_t& system)
{
    std::vector<D3DXVECTOR3> corners;
    for (const auto& [serial, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (!unit || !(unit->side_flags & unit::side_strong_foe) || !unit->is_alive())
            continue;
        const stratum::cell_box& area = unit->area;
        for (const auto& [x, z] : {std::array{area.x0, area.y0}, std::array{area.x1 - 1, area.y0},
                                   std::array{area.x0, area.y1 - 1}, std::array{area.x1 - 1, area.y1 - 1}})
            corners.emplace_back(float(x), 0.0f, float(z));
    }
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    if (corners.empty() ||
        FAILED(D3DXComputeBoundingSphere(corners.data(), DWORD(corners.size()), sizeof(D3DXVECTOR3), &centre, &radius)))
        return std::nullopt;
    return centre;
}

void shift_unless_unset(float& value, float by)
{
    if (!std::isnan(by) && by != 0.0f)
        value += by;
}

void replace_unless_unset(float& value, float by)
{
    if (!std::isnan(by))
        value = by;
}

} // namespace

bool look_player(system_t& system, float time)
{
    time = move_time(time);
    presentation_t& shown = *system.interface;
    push_camera(system, shown.camera_release(time));
    if (system.pending_camera)
        push_camera(system, shown.release(std::exchange(system.pending_camera, nullptr)));
    push_camera(system, shown.camera_view_angle(unset, time));
    push_camera(system, shown.camera_orbit({unset, unset, unset},
                                    std::isnan(time) ? orbit_time_factor * camera_base_time(system) : time));
    const auto player = get_player_unit(system);
    if (!player) {
        push_camera(system, shown.camera_aim({unset, unset, unset}, 0, time));
        return false;
    }
    push_camera(system, shown.camera_aim(as_array(stratum::cell_to_world(player->area)), player_serial(system), time));
    return true;
}

bool look_unit(system_t& system, int target, float x, float height, float z, float a1, float a2, float a3,
               float view_angle, float light, float time)
{
    time = move_time(time);
    presentation_t& shown = *system.interface;
    D3DXVECTOR3 point(unset, unset, unset);
    std::uint32_t serial = 0;
    if (target == 0) {
        if (const auto player = get_player_unit(system)) {
            point = stratum::cell_to_world(player->area);
            serial = player_serial(system);
        }
        replace_unless_unset(point.x, x);
        replace_unless_unset(point.y, height);
        replace_unless_unset(point.z, z);
    } else {
        std::optional<D3DXVECTOR3> centre = elites_centre(system);
        if (!centre)
            return false;
        shift_unless_unset(centre->x, x);
        shift_unless_unset(centre->z, z);
        point = stratum::point_to_world_at({centre->x, centre->z}, height * stratum::world_units_per_cell);
    }
    push_camera(system, shown.camera_release(time));
    push_camera(system, shown.camera_aim(as_array(point), serial, time));
    if (!std::isnan(a1) || !std::isnan(a2) || !std::isnan(a3))
        push_camera(system, shown.camera_orbit({a1, a2, a3}, time));
    if (!std::isnan(view_angle))
        push_camera(system, shown.camera_view_angle(core::field_of_view_for_aspect(view_angle, core::display_aspect()),
                                             std::isnan(time) ? view_angle_time_factor * camera_base_time(system)
                                                              : time));
    if (!std::isnan(light)) {
        system.pending_camera =
            shown.camera_effect({{light, light, light}, light_fade_seconds, light_fade_seconds, a3 * a3});
        push_camera(system, system.pending_camera);
    }
    return true;
}

} // namespace orvane::battle
