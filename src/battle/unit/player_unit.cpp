#include "battle/unit/player_unit.h"

#include "battle/logic/controllers.h"
#include "battle/system/system.h"
#include "data/level_record.h"
#include "data/player_stats.h"
#include "data/run_records.h"

namespace orvane::battle::unit {

player_unit_t::player_unit_t(const object_init_t& init) : unit_t(init) {}

void player_unit_t::hand_over_to_actor()
{
    if (pc_controller && pc_controller->attachment && system && system->interface)
        system->interface->keep_alive(unit_id, pc_controller->attachment);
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

data::level_result_t player_unit_t::add_experience(std::int32_t /*amount*/)
{
    return {};
}

std::int32_t player_unit_t::normalize_experience(bool /*reset*/)
{
    return data::player_level_record().experience;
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
    data::change_party_record().player_hp = value;
    return false;
}

sight_t player_unit_t::sight_radius() const
{
    return {};
}

void player_unit_t::equipment_bonus(stat_values_t& out, const stat_values_t& /*base*/) const
{
    out = {};
}

void player_unit_t::add_equipment_bonus(stat_values_t& /*values*/, const stat_values_t& /*base*/) const {}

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
