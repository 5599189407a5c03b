#include "battle/unit/enemy_unit.h"

#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/party_caches.h"
#include "data/rules/derived_passives.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle::unit {

namespace {

constexpr double full_hp_request = 99999.0;
constexpr std::int32_t enemy_level_cap = 0x7FFF;
constexpr std::int32_t random_carried_chance_config = 120;

// Strong foes, changed races, allies' kin and inert or marked races start empty-handed.
bool may_carry_random_item(const enemy_unit_t& enemy)
{
    constexpr std::uint32_t excluding_sides =
        side_strong_foe | side_foe_race_changed | side_player_race_changed | side_valet_race_changed;
    return !(enemy.side_flags & excluding_sides) && !enemy.base_race->never_carries_random_item() &&
           !enemy.race->is_inert();
}

} // namespace

enemy_unit_t::enemy_unit_t(const object_init_t& init) : npc_unit_t(init)
{
    kind_ = object_kind::enemy;
    if (init.fresh_spawn) {
        reseed();
        unit_state_t& state = change_state();
        state.level_mark = init.spawn_level;
        data::set_level(state.levels, init.spawn_level, enemy_level_cap);
        state.hp = unit_t::get_max_hp();
        if (system && may_carry_random_item(*this) &&
            random_chance(system->rng_item, data::config_real(random_carried_chance_config, 0.0)))
            if (const info::unitinf_t* row = info::find_unitinf(data::pick_config_weighted(system->rng_item, false)))
                add_carried(data::item_t(row));
    } else {
        holder.bytes = init.saved_state;
        holder.bytes_valid = true;
        holder.built = false;
        // Encoded anew at the next save, so that a legacy form is written in the current one.
        data::settle_experience(change_state().levels);
        if (const std::int32_t transformed = state().transformed_race; transformed != 0)
            if (const info::unitinf_t* row = info::find_unitinf(transformed))
                set_race(*row, false);
    }
    settle_hiding();
}

void enemy_unit_t::reseed()
{
    if (!(side_flags & side_strong_foe))
        return;
    seeds.discard(next_reseed_steps());
    if (!ai_controller)
        return;
    logic::ai_t& memory = *ai_controller;
    for (Xorshift::xorshift_t<64>* generator : {&memory.random_0, &memory.random_1, &memory.random_2, &memory.random_3})
        generator->discard(next_reseed_steps());
    if (memory.spare_random)
        memory.spare_random->discard(next_reseed_steps());
}

void enemy_unit_t::save(ovd::value_writer_t& writer) const
{
    unit_t::save(writer);
    const std::vector<std::uint8_t>& bytes = holder.saved_bytes();
    writer.put_key("npc");
    writer.put_bytes(bytes.data(), bytes.size());
}

std::int32_t enemy_unit_t::level() const
{
    return state().levels.level;
}

std::int32_t enemy_unit_t::best_level() const
{
    return state().levels.best_level;
}

data::level_result_t enemy_unit_t::set_level(std::int32_t level)
{
    if (level == this->level())
        return {};
    unit_state_t& state = change_state();
    const data::level_result_t result = data::set_level(state.levels, level, data::max_level(2));
    state.level_mark += result.new_level - result.old_level;
    if (result.new_level != result.old_level)
        reset_caches();
    return result;
}

double enemy_unit_t::get_hp() const
{
    return state().hp;
}

double enemy_unit_t::get_max_hp() const
{
    if (race->is_inert())
        return race->one_hp() ? 1.0 : unit_t::get_max_hp();
    return std::max(unit_t::get_max_hp(), get_hp());
}

double enemy_unit_t::natural_max_hp() const
{
    return race->one_hp() ? 1.0 : unit_t::get_max_hp();
}

bool enemy_unit_t::set_hp_within(double value, bool cap, double maximum)
{
    if (value >= full_hp_request)
        value = maximum;
    unit_state_t& state = change_state();
    if (cap && value > state.hp && !race->one_hp()) {
        state.hp = std::min(maximum, value);
        return false;
    }
    state.hp = value;
    return value > maximum;
}

bool enemy_unit_t::set_hp(double value, bool cap)
{
    return set_hp_within(value, cap, get_max_hp());
}

bool enemy_unit_t::is_in_pinch() const
{
    if (side_flags & side_strong_foe)
        return unit_t::is_in_pinch();
    const double hp = get_hp();
    if (hp < 1.0)
        return true;
    const double maximum = std::max(1.0, get_max_hp());
    const double ratio = std::min(hp, maximum) / maximum;
    const double low = data::config_real(28, 0.1);
    const double high = data::config_real(29, 0.4);
    const double threshold = low == high ? low
                                         : std::clamp(low + double(level() - 1) / 99.0 * (high - low),
                                                      std::min(low, high), std::max(low, high));
    return threshold >= ratio;
}

sight_t enemy_unit_t::sight_radius() const
{
    return configured_sight(*this, sight_cache);
}

bool enemy_unit_t::set_race(const info::unitinf_t& row, bool flag)
{
    const bool raced = unit_t::set_race(row, flag);
    const bool changed = mark_race_changed(side_foe_race_changed, flag) || raced;
    if (changed)
        change_state().transformed_race = race == base_race ? 0 : race->id;
    return changed;
}

bool enemy_unit_t::is_inert() const
{
    return race->is_inert() || has_passive_id(inert_passive_id);
}

data::shared_derived_map_t enemy_unit_t::derived_passives() const
{
    const bool changed_race = side_flags & (side_foe_race_changed | side_player_race_changed | side_valet_race_changed);
    if (!derived_cache)
        data::derive_race_passives(derived_cache, *race, skill_ids(), changed_race);
    return derived_cache;
}

data::stored_passive_map_t& enemy_unit_t::stored_passives_mut()
{
    return change_state().passives;
}

const data::stored_passive_map_t& enemy_unit_t::stored_passives() const
{
    return state().passives;
}

void enemy_unit_t::reset_caches()
{
    unit_t::reset_caches();
    derived_cache.reset();
    sight_cache = 0;
}

} // namespace orvane::battle::unit
