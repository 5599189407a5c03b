#include "battle/stratum/grid_directions.h"

#include "foundation/runtime/numeric.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::stratum {

namespace grid_directions_detail {

constexpr float diagonal = float(1.0 / std::numbers::sqrt2);
constexpr float quarter_turn = std::numbers::pi_v<float> / 2.0f;
constexpr float full_turn = 2.0f * std::numbers::pi_v<float>;

bool is_direction(direction dir)
{
    return std::uint32_t(dir) < 8;
}

} // namespace grid_directions_detail

D3DXVECTOR2 direction_unit_vector(direction dir)
{
    if (!grid_directions_detail::is_direction(dir))
        return {0.0f, 0.0f};
    cell_pos step = direction_vector(dir);
    float scale = dir % 2 ? grid_directions_detail::diagonal : 1.0f;
    return {float(step.x) * scale, float(step.y) * scale};
}

float offset_angle(cell_pos offset)
{
    if (offset.x == 0 && offset.y == 0)
        return std::numeric_limits<float>::quiet_NaN();
    return std::atan2(float(offset.y), float(offset.x)) + grid_directions_detail::quarter_turn;
}

float vector_angle(const D3DXVECTOR2& vector)
{
    if (vector.x == 0.0f && vector.y == 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    return std::atan2(vector.y, vector.x) + grid_directions_detail::quarter_turn;
}

float world_vector_angle(const D3DXVECTOR3& vector)
{
    if (vector.x == 0.0f && vector.z == 0.0f)
        return std::numeric_limits<float>::quiet_NaN();
    return std::atan2(-vector.z, vector.x) + grid_directions_detail::quarter_turn;
}

direction direction_of_angle(float angle)
{
    float wrapped = wrap_to_period(angle, grid_directions_detail::full_turn);
    if (std::isnan(wrapped))
        return no_direction;
    auto eighths = std::int32_t(round_half_even(wrapped * 8.0f / grid_directions_detail::full_turn));
    return eighths % 8;
}

direction direction_of(const D3DXVECTOR2& vector)
{
    return direction_of_angle(vector_angle(vector));
}

direction direction_of_offset(cell_pos offset)
{
    return direction_of({float(offset.x), float(offset.y)});
}

direction rotate_direction(direction dir, std::int32_t eighths)
{
    if (!grid_directions_detail::is_direction(dir))
        return no_direction;
    return direction((std::int64_t(dir) + eighths % 8 + 8) % 8);
}

} // namespace orvane::stratum
