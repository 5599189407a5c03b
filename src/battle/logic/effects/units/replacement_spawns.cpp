#include "battle/logic/effects/units/replacement_spawns.h"

#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint32_t mutant_spawn_bit = 0x0400; // foe byte bit 2

} // namespace

spawn_request_t spawn_request_in_place_of(const unit::unit_t& unit)
{
    spawn_request_t request;
    request.position = {unit.area.x0, unit.area.y0};
    request.direction = unit.dir;
    request.level = unit.level();
    request.elite = (unit.side_flags & unit::side_strong_foe) != 0;
    request.mutant = (unit.side_flags & mutant_spawn_bit) != 0;
    return request;
}

} // namespace orvane::battle::logic
