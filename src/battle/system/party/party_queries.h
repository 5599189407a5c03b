#pragma once
// The party members as a line: who follows whom, who is first and last, how many still stand
// (1 HP), and the members by member id. Every walk raises the chain's walk depth; only the
// outermost counting walk erases entries whose unit is gone, so a visitor may walk again.
#include "battle/system/world/system.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle {

namespace unit {
class player_unit_t;
}

// A visited member as the shared pointer the queries answer.
std::shared_ptr<unit::unit_t> shared_unit(unit::unit_t& unit);

std::int32_t count_living_tracked_units(system_t& system);
bool any_tracked_unit(system_t& system, bool alive_only);
// Without the members holding passive kind 131.
std::vector<std::shared_ptr<unit::unit_t>> collect_tracked_units(system_t& system, bool alive_only);
std::shared_ptr<unit::unit_t> first_tracked_unit(system_t& system, bool alive_only);
// The player when no member is living and the player is.
std::shared_ptr<unit::unit_t> last_living_tracked_unit(system_t& system);
// The nearest earlier member; before the first, the lead override (when asked and still there)
// or the player.
std::shared_ptr<unit::unit_t> leader_of(system_t& system, const unit::unit_t& member, bool player_alive_only,
                                        bool alive_only, bool use_override);
std::shared_ptr<unit::unit_t> follower_of(system_t& system, const unit::unit_t& member, bool alive_only);

// False for member id 0 and ids never entered; with `check_hp` the unit must also stand.
bool is_unit_alive(const system_t& system, std::int32_t member_id, bool check_hp);
std::shared_ptr<unit::unit_t> member_unit(const system_t& system, std::int32_t member_id, bool check_hp);
// {-1, false} for the player, a party unit's key, {INT_MAX, false} for anyone else.
valet_order_t member_sort_key(const system_t& system, const unit::unit_t& unit);

struct valet_prerequisites_t {
    std::shared_ptr<unit::player_unit_t> player;
    const info::unitinf_t* row = nullptr;
};
// Empty when the valet stands on the floor already, there is no player or no row for it.
std::optional<valet_prerequisites_t> valet_prerequisites(system_t& system, std::int32_t member_id);
inline bool can_spawn_valet(system_t& system, std::int32_t member_id)
{
    return valet_prerequisites(system, member_id).has_value();
}

} // namespace orvane::battle
