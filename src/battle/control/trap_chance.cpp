#include "battle/control/trap_chance.h"

#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/tables/config_documents.h"
#include "foundation/runtime/random.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t avoid_chance_config = 30;
constexpr std::int32_t trap_passive_kind = 13;

double passive_sum(const unit::unit_t& unit)
{
    double sum = 0.0;
    for (const auto& [row, count] : unit.collect_passives(trap_passive_kind))
        sum += double(float(count) * row->fvalue[0]);
    return sum;
}

} // namespace

bool trap_triggers(double avoid_chance, double party_sum, const chance_draw_t& draw)
{
    const bool avoided = draw(avoid_chance);
    if (party_sum > 0.0)
        return !avoided || draw(party_sum);
    if (party_sum < 0.0)
        return !avoided && !draw(-party_sum);
    return !avoided;
}

double trap_passive_sum(system_t& system, const unit::unit_t& unit)
{
    double sum = passive_sum(unit);
    system.visit_tracked_units([&](unit::unit_t& member) {
        if (&member != &unit && dynamic_cast<unit::valet_unit_t*>(&member))
            sum += passive_sum(member);
    });
    return sum;
}

bool trap_triggers(system_t& system, const unit::unit_t& unit)
{
    const double avoid_chance = data::config_real(avoid_chance_config, 0.0);
    return trap_triggers(avoid_chance, trap_passive_sum(system, unit),
                         [&](double p) { return random_chance(system.rng_trap, p); });
}

} // namespace orvane::battle
