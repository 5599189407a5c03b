#include "battle/unit/npc_units.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/unit/party_caches.h"
#include "data/party/player_stats.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t hiding_passive_kind = 91;

} // namespace

// Hiding and revealing answer 0, anything else less 2.
int refresh_answer(int decision)
{
    return decision == logic::hide_now || decision == logic::hide_reveal ? 0 : decision - 2;
}

npc_unit_t::npc_unit_t(const object_init_t& init) : unit_t(init)
{
    kind_ = object_kind::npc;
}

std::vector<stratum::cell_pos> npc_unit_t::route_points() const
{
    std::vector<stratum::cell_pos> points;
    if (!ai_controller)
        return points;
    points.reserve(ai_controller->exit_memory.size());
    for (const std::int32_t cell : ai_controller->exit_memory)
        points.push_back(stratum::from_grid_no(cell));
    return points;
}

void npc_unit_t::register_once()
{
    if (registration_mark >= 0)
        return;
    registration_mark = 1;
    logic::hider_list().push_back(std::static_pointer_cast<npc_unit_t>(shared_from_this()));
}

int npc_unit_t::refresh_hiding(std::vector<std::shared_ptr<act::order_t>>& orders, bool force, const unit_t* acting)
{
    if (!hides)
        return 0;
    register_once();
    const int decision = logic::decide_hide(*this, force);
    if (decision == logic::hide_now)
        act::emit_hide(*this, orders, acting);
    else if (decision == logic::hide_reveal)
        act::emit_show_or_discard(*this, orders, false, acting);
    return refresh_answer(decision);
}

int npc_unit_t::refresh_hiding_forced(act::action_t& owner)
{
    if (!hides)
        return 0;
    register_once();
    const int decision = logic::decide_hide(*this, true);
    if (decision == logic::hide_now)
        act::emit_hides_so(*this, owner);
    else if (decision == logic::hide_reveal)
        act::emit_unhide(*this, owner, false);
    return refresh_answer(decision);
}

std::shared_ptr<complete_resist_passives_t> npc_unit_t::complete_resist_passives()
{
    if (!has_resist_family(race->id))
        return {};
    const std::int32_t digit = resist_digit(race->id);
    if (!resist_list || resist_list_digit != digit) {
        resist_list = resist_family(digit);
        resist_list_digit = digit;
    }
    return resist_list;
}

bool npc_unit_t::is_hidden() const
{
    return hides && ai_controller && ai_controller->hidden;
}

void npc_unit_t::settle_hiding()
{
    hides = has_passive_kind(hiding_passive_kind);
    registration_mark = hides ? -1 : 1;
}

bogey_unit_t::bogey_unit_t(const object_init_t& init) : npc_unit_t(init) {}

void bogey_unit_t::reset_player_caches()
{
    reset_caches();
    sight_cache = 0;
    range_cache = 0;
    equipment_cache.reset();
}

std::int32_t bogey_unit_t::level() const
{
    return data::player_level_record().level;
}

std::int32_t bogey_unit_t::best_level() const
{
    return data::player_level_record().best_level;
}

std::int32_t bogey_unit_t::level_cap() const
{
    return data::max_level(0);
}

std::int32_t bogey_unit_t::normalize_experience(bool /*reset*/)
{
    return 0;
}

double bogey_unit_t::get_hp() const
{
    return data::party_record().player_hp;
}

range_request_t bogey_unit_t::basic_attack_request(std::int32_t& attack_id) const
{
    return equipped_attack_request(*this, equipped_range(), attack_id);
}

bool bogey_unit_t::has_equipped_range() const
{
    return equipped_range() != no_equipped_range;
}

std::int32_t bogey_unit_t::equipped_range() const
{
    if (range_cache == 0)
        range_cache = compute_equipped_range(*this);
    return range_cache;
}

sight_t bogey_unit_t::sight_radius() const
{
    return party_sight(*this, sight_cache);
}

void bogey_unit_t::passive_bonuses(stat_values_t& out, const stat_values_t& base) const
{
    out = party_passive_bonuses(*this, base);
}

void bogey_unit_t::equipment_bonus(stat_values_t& out, const stat_values_t& base) const
{
    out = equipment_bonus_of(equipment_cache, race->id, base);
}

void bogey_unit_t::add_equipment_bonus(stat_values_t& values, const stat_values_t& base) const
{
    values = data::plus(values, equipment_bonus_of(equipment_cache, race->id, base));
}

data::shared_derived_map_t bogey_unit_t::derived_passives() const
{
    return data::player_passives();
}

data::stored_passive_map_t& bogey_unit_t::stored_passives_mut()
{
    return data::change_party_record().passives;
}

const data::stored_passive_map_t& bogey_unit_t::stored_passives() const
{
    return data::party_record().passives;
}

} // namespace orvane::battle::unit
