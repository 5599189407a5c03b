#include "battle/logic/choices/enemy_patrol.h"

#include <algorithm>

namespace orvane::battle::logic {
namespace {

// A quarter (or three quarters) into the span, one cell either way.
std::int32_t jittered(std::int32_t low, std::int32_t span, bool far, Xorshift::xorshift_t<64>& random)
{
    return low + (far ? 3 * span : span) / 4 + (std::int32_t(uniform_below(random, 3)) - 1);
}

// A coordinate on the near side of the centre stays at or after the border, one on the far side
// at or before the last cell.
std::int32_t clamped(std::int32_t value, std::int32_t low, std::int32_t centre, std::int32_t high)
{
    return value < centre ? std::max(value, low) : std::min(value, high - 1);
}

} // namespace

stratum::cell_pos patrol_goal(const stratum::cell_box& room, stratum::cell_pos own, std::int32_t sense,
                              Xorshift::xorshift_t<64>& random)
{
    const std::int32_t width = room.x1 - room.x0;
    const std::int32_t height = room.y1 - room.y0;
    const std::int32_t cx = room.x0 + width / 2;
    const std::int32_t cy = room.y0 + height / 2;
    std::int32_t sx = own.x >= cx ? 1 : -1;
    std::int32_t sy = own.y >= cy ? 1 : -1;
    if (sense > 0)
        sy = -sy;
    else
        sx = -sx;
    const std::int32_t x = jittered(room.x0, width, sy >= 0, random);
    const std::int32_t y = jittered(room.y0, height, sx >= 0, random);
    return {clamped(x, room.x0, cx, room.x1), clamped(y, room.y0, cy, room.y1)};
}

} // namespace orvane::battle::logic
