#include "battle/unit/npc_units.h"

#include "battle/logic/controllers.h"
#include "battle/unit/party_caches.h"
#include "data/level_record.h"
#include "data/player_stats.h"
#include "data/run_records.h"

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t hiding_passive_kind = 91;

} // namespace

npc_unit_t::npc_unit_t(const object_init_t& init) : unit_t(init) {}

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

std::unique_ptr<advance_conditions_result_t> bogey_unit_t::advance_conditions()
{
    return std::make_unique<advance_conditions_result_t>();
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
