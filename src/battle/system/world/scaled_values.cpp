#include "battle/system/world/scaled_values.h"

#include "battle/system/floors/reference_floors.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/config_documents.h"
#include "data/rules/deviltry.h"
#include "data/party/valets.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

namespace orvane::battle {

namespace {

constexpr std::int32_t elite_factor_config = 52;
constexpr std::int32_t first_stage_factor_config = 56;
constexpr std::int32_t stage_factor_step = 3;
constexpr std::int32_t unscaled_ids[] = {49, 50};

struct run_caches_t {
    std::optional<double> elite_factor;
    std::optional<std::int32_t> stage;
    double stage_factor = 1.0;
};

run_caches_t& run_caches()
{
    static run_caches_t caches;
    return caches;
}

std::unique_ptr<info::deviltry_index_t>& shared_index()
{
    static std::unique_ptr<info::deviltry_index_t> index;
    return index;
}

double elite_factor()
{
    run_caches_t& caches = run_caches();
    if (!caches.elite_factor)
        caches.elite_factor = data::config_real(elite_factor_config, 1.0);
    return *caches.elite_factor;
}

double stage_factor(std::int32_t stage)
{
    run_caches_t& caches = run_caches();
    if (caches.stage != stage) {
        caches.stage = stage;
        caches.stage_factor = data::config_real(first_stage_factor_config + stage_factor_step * stage, 1.0);
    }
    return caches.stage_factor;
}

} // namespace

bool prune_active_stack(system_t& system)
{
    while (!system.active_stack.empty()) {
        const std::shared_ptr<unit::unit_t> latest = system.active_stack.back().lock();
        if (latest && latest->get_hp() >= 1.0)
            return true;
        system.active_stack.pop_back();
    }
    return false;
}

const info::deviltry_index_t& deviltry_index(system_t& system)
{
    const std::int32_t changes = info::summon_change_count();
    if (system.deviltry_index && system.deviltry_key == changes)
        return *system.deviltry_index;
    const std::int32_t key = count_summon_valets(data::unpack_valets());
    std::unique_ptr<info::deviltry_index_t>& shared = shared_index();
    if (!shared || shared->key() != key)
        shared = std::make_unique<info::deviltry_index_t>(key);
    system.deviltry_index = shared.get();
    system.deviltry_key = changes;
    return *shared;
}

std::int32_t scaled_value(system_t& system, std::int32_t base, bool elite)
{
    double value = base;
    if (elite)
        value *= elite_factor();
    if (system.time_stage >= 0)
        value *= stage_factor(system.time_stage);
    const double factor = system.difficulty ? system.difficulty->factor : 1.0;
    const double scaled = std::trunc(factor * value + 0.5);
    if (std::isnan(scaled))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::clamp(scaled, lowest, highest));
}

std::int32_t scaled_config(system_t& system, std::int32_t id)
{
    const bool unscaled = std::find(std::begin(unscaled_ids), std::end(unscaled_ids), id) != std::end(unscaled_ids);
    const bool elite = !unscaled && prune_active_stack(system);
    return scaled_value(system, data::config_int(id, 1), elite);
}

std::int32_t scaled_one(system_t& system)
{
    return scaled_value(system, 1, prune_active_stack(system));
}

std::int32_t step_dp_gain(system_t& system)
{
    return scaled_one(system);
}

void reset_scaled_value_caches()
{
    run_caches() = {};
}

} // namespace orvane::battle
