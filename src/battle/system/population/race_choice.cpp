#include "battle/system/population/race_choice.h"

#include "battle/system/population/population_draws.h"
#include "battle/system/population/spawning.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/numeric.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <numeric>

namespace orvane::battle {

namespace {

constexpr std::int32_t race_header_row = std::int32_t(0x80000000u);
constexpr std::int32_t summon_cap_config = 88;
constexpr std::size_t variant_coin_variable = 37;
constexpr std::uint32_t counted_spawn_bits = 0x05;

std::int32_t column_race(float value)
{
    return std::abs(value) < 2147483648.0f ? std::int32_t(value) : 0;
}

// Spawned units that stand and take part: those a summon cap counts.
std::int32_t counted_units(const system_t& system)
{
    std::int32_t count = 0;
    for (const auto& [serial, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && ((unit->side_flags >> 8) & counted_spawn_bits) && !unit->race->is_inert() &&
            unit->is_alive())
            ++count;
    }
    return count;
}

} // namespace

system_t::race_distributer_t& ensure_race_distributer(system_t& system)
{
    if (!system.race_distributer)
        system.race_distributer = std::make_unique<system_t::race_distributer_t>(system.seeds);
    system_t::race_distributer_t& distributer = *system.race_distributer;
    const info::floorinf_t* floor_row = system.floor_info ? system.floor_info->floor_row : nullptr;
    const info::floorinf_t* header = info::find_floor(race_header_row);
    if (!distributer.entries.empty() || !floor_row || !header)
        return distributer;
    for (std::size_t column = 0; column < std::size(floor_row->enemy_weights); ++column)
        if (floor_row->enemy_weights[column] > 0.0f)
            distributer.entries.push_back(
                {double(floor_row->enemy_weights[column]), column_race(header->enemy_weights[column])});
    distributer.prepare();
    return distributer;
}

std::int32_t value_at_share(std::span<const distributer_t<void>::entry_t> entries, double x)
{
    const distributer_t<void>::entry_t* last_weighted = nullptr;
    for (const distributer_t<void>::entry_t& entry : entries) {
        if (!(entry.weight > 0.0))
            continue;
        if (entry.weight > x)
            return entry.value;
        x -= entry.weight;
        last_weighted = &entry;
    }
    // Only rounding of the sum leaves x beyond the last share.
    return last_weighted ? last_weighted->value : 0;
}

std::int32_t draw_race(distributer_t<void>& distributer)
{
    // Each entry's share of [0, total) is as wide as its weight: the last entry keeps all of its
    // weight and fractional weights are drawn in proportion.
    const double total = std::accumulate(distributer.entries.begin(), distributer.entries.end(), 0.0,
                                         [](double sum, const auto& entry) { return sum + entry.weight; });
    if (!(total > 0.0))
        return 0;
    return value_at_share(distributer.entries, canonical_double(distributer.rng) * total);
}

std::int32_t summon_race_pick(system_t& system, std::int32_t& cap_state, bool force,
                              distributer_t<void>& distributer)
{
    if (cap_state == cap_undecided) {
        if (force) {
            cap_state = cap_allowed;
        } else {
            const double cap =
                round_half_even(data::config_real(summon_cap_config, 1.0) * double(floor_room_count(system)));
            cap_state = double(counted_units(system)) < cap ? cap_allowed : cap_refused;
        }
    }
    return cap_state == cap_allowed ? draw_race(distributer) : 0;
}

chance_state_t& variant_streak()
{
    static chance_state_t streak;
    return streak;
}

race_pick_t pick_variant(std::int32_t id)
{
    const info::unitinf_t* row = info::find_unitinf(id);
    if (!row || !row->in_family())
        return {id, row};
    std::uint32_t seed = std::uint32_t(data::get_variable(variant_coin_variable));
    while (seed == 0)
        seed = program_random().next();
    Xorshift::xorshift_t<32> coin(seed);
    const bool base_form = chance_t::decide(variant_streak(), 0.5, coin);
    data::set_variable(variant_coin_variable, std::int32_t(coin.x));
    const std::int32_t variant = id / 10 * 10 + (base_form ? 0 : 3);
    if (variant != id)
        if (const info::unitinf_t* variant_row = info::find_unitinf(variant))
            return {variant, variant_row};
    return {id, row};
}

bool roll_mutant(double rate)
{
    if (!(rate > 0.0))
        return false;
    data::dungeon_record_t& record = data::change_dungeon_record();
    if (rate >= 1.0)
        return true;
    return rate > canonical_double(record.streams[std::size_t(data::stream_t::rescue)]);
}

} // namespace orvane::battle
