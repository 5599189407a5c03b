#include "battle/logic/resolver/resolver_alarm.h"

#include "battle/logic/actions/follow_up_makers.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/tables/lookups.h"

#include <vector>

namespace orvane::battle::logic {

namespace {

bool on_enemy_side(const unit::unit_t& unit)
{
    return (unit.side_flags & unit::side_party_bits) == 0;
}

std::int32_t room_of_unit(const stratum::floor_view_t& view, const unit::unit_t& unit)
{
    return stratum::room_of(view, stratum::to_grid_no({unit.area.x0, unit.area.y0}));
}

// 0 in the player's room or within its sight, 1 the player in another room, 2 otherwise.
std::int32_t standing_class(system_t& system, const unit::unit_t& unit)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    if (!player || !floor)
        return 2;
    const stratum::floor_view_t view = floor->view();
    const std::int32_t player_room = room_of_unit(view, *player);
    const unit::sight_t sight = player->sight_radius();
    const bool in_room = player_room >= 0 && room_of_unit(view, unit) == player_room;
    if (in_room || sight.unlimited || stratum::corner_step_distance(unit.area, player->area) <= sight.radius)
        return 0;
    return player_room >= 0 ? 1 : 2;
}

const assist_skills_t& assist_skills_of(const unit::unit_t& unit, assist_cache_t& cache)
{
    const std::int32_t kind = unit.race ? unit.race->id : 0;
    auto found = cache.find(kind);
    if (found == cache.end())
        found = cache.emplace(kind, collect_assist_skills(unit)).first;
    return found->second;
}

} // namespace

assist_skills_t collect_assist_skills(const unit::unit_t& unit)
{
    assist_skills_t skills;
    unit.any_passive(passive::alarm_assist, [&](const info::passiveinf_t& row) {
        for (const std::int32_t id : row.ivalue) {
            if (id == info::unset_int)
                break;
            const info::skillinf_t* skill = info::find_skillinf(id);
            if (!skill)
                continue;
            auto [entry, added] = skills[row.param_hi()].emplace(skill, row.param_lo());
            if (!added && entry->second < row.param_lo())
                entry->second = row.param_lo();
        }
        return false;
    });
    return skills;
}

void raise_alarm(unit::unit_t& user, const unit::unit_t& target, assist_cache_t& cache)
{
    system_t& system = *user.system;
    const bool same_side = on_enemy_side(user) == on_enemy_side(target);
    if (!(system.last_hostile_act.turn == system.ex_turns && same_side))
        system.last_hostile_act = {system.ex_turns, user.unit_id};
    const hostile_act_t act = system.last_hostile_act;

    const std::shared_ptr<unit::unit_t> user_ref = std::static_pointer_cast<unit::unit_t>(user.shared_from_this());
    std::vector<std::shared_ptr<unit::npc_unit_t>> listeners;
    for (const auto& [id, object] : system.units)
        if (auto npc = std::dynamic_pointer_cast<unit::npc_unit_t>(object))
            listeners.push_back(std::move(npc));
    for (const auto& npc : listeners) {
        ai_t& ai = npc->ai();
        if (npc.get() == &user) {
            ai.hostile_act = act;
            continue;
        }
        if (npc->get_hp() < 1.0 || !npc->has_passive_kind(passive::alarm_assist))
            continue;
        const assist_skills_t& skills = assist_skills_of(*npc, cache);
        const auto listed = skills.find(standing_class(system, *npc));
        if (listed == skills.end())
            continue;
        const std::int32_t distance = stratum::corner_step_distance(npc->area, user.area);
        std::vector<const info::skillinf_t*> usable;
        for (const auto& [skill, reach] : listed->second)
            if (reach >= distance && can_use_skill(*npc, *skill))
                usable.push_back(skill);
        if (usable.empty() || ai.hostile_act == act)
            continue;
        ai.hostile_act = act;
        const info::skillinf_t* pick = usable[ai.random_0.next() % usable.size()];
        system.follow_up_queues[0].push_back(make_follow_up_for(npc, user_ref, pick->id, assist_text));
    }
}

} // namespace orvane::battle::logic
