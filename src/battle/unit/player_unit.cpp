#include "battle/unit/player_unit.h"

#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "data/record/level_record.h"
#include "data/tables/row_layouts.h"
#include "data/party/player_stats.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "battle/unit/party_caches.h"
#include "battle/unit/party_gauges.h"

#include <algorithm>
#include <climits>

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t player_floor_condition_id = 0x2400001E;

} // namespace

player_unit_t::player_unit_t(const object_init_t& init) : unit_t(init)
{
    kind_ = object_kind::player;
}

void player_unit_t::hand_over_to_actor()
{
    if (pc_controller)
        keep_with_actor(pc_controller->attachment);
    unit_t::hand_over_to_actor();
}

std::int32_t player_unit_t::level() const
{
    return data::player_level_record().level;
}

std::int32_t player_unit_t::best_level() const
{
    return data::player_level_record().best_level;
}

std::int32_t player_unit_t::level_cap() const
{
    return data::max_level(0);
}

data::level_result_t player_unit_t::add_experience(std::int32_t amount)
{
    if (amount == 0)
        return {};
    data::level_record_t& record = data::change_player_level_record();
    const std::int64_t experience = std::int64_t(record.experience) + amount;
    const data::level_result_t result =
        data::set_experience(record, std::int32_t(std::clamp<std::int64_t>(experience, 0, INT_MAX)), level_cap());
    if (result.code != 0)
        reset_caches();
    return result;
}

std::int32_t player_unit_t::normalize_experience(bool reset)
{
    return normalize_level_record(data::change_player_level_record(), reset);
}

double player_unit_t::get_hp() const
{
    return data::party_record().player_hp;
}

bool player_unit_t::set_hp_within(double value, bool cap, double /*maximum*/)
{
    return set_hp(value, cap);
}

bool player_unit_t::set_hp(double value, bool /*cap*/)
{
    data::change_party_record().player_hp = kept_alive_hp(system, value);
    return false;
}

range_request_t player_unit_t::basic_attack_request(std::int32_t& attack_id) const
{
    return equipped_attack_request(*this, equipped_range(), attack_id);
}

bool player_unit_t::has_equipped_range() const
{
    return equipped_range() != no_equipped_range;
}

std::int32_t player_unit_t::equipped_range() const
{
    if (data::party_record().range_id == 0)
        data::change_party_record().range_id = compute_equipped_range(*this);
    return data::party_record().range_id;
}

sight_t player_unit_t::sight_radius() const
{
    std::int32_t radius = data::party_record().sight_radius;
    const sight_t sight = party_sight(*this, radius);
    if (radius != data::party_record().sight_radius)
        data::change_party_record().sight_radius = radius;
    return sight;
}

void player_unit_t::passive_bonuses(stat_values_t& out, const stat_values_t& base) const
{
    out = party_passive_bonuses(*this, base);
}

bool player_unit_t::append_condition_ids(std::vector<std::int32_t>& out) const
{
    const bool found = unit_t::append_condition_ids(out);
    if (system && system->difficulty && system->difficulty->player_condition_flag())
        out.push_back(player_floor_condition_id);
    return found;
}

void player_unit_t::equipment_bonus(stat_values_t& out, const stat_values_t& base) const
{
    out = equipment_bonus_of(equipment_cache, race->id, base);
}

void player_unit_t::add_equipment_bonus(stat_values_t& values, const stat_values_t& base) const
{
    values = data::plus(values, equipment_bonus_of(equipment_cache, race->id, base));
}

bool player_unit_t::set_race(const info::unitinf_t& row, bool flag)
{
    const bool marked = mark_race_changed(side_player_race_changed, flag);
    return unit_t::set_race(row, flag) || marked;
}

void player_unit_t::reset_caches()
{
    unit_t::reset_caches();
    equipment_cache.reset();
    data::invalidate_player_caches();
}

data::shared_derived_map_t player_unit_t::derived_passives() const
{
    return data::player_passives();
}

data::stored_passive_map_t& player_unit_t::stored_passives_mut()
{
    return data::change_party_record().passives;
}

const data::stored_passive_map_t& player_unit_t::stored_passives() const
{
    return data::party_record().passives;
}

} // namespace orvane::battle::unit
