#include "battle/unit/party_gauges.h"

#include "battle/system/world/battle_process.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/config_documents.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::battle::unit {

namespace {

template <typename T>
T clamp_to_stored(T value, T stored)
{
    return value < stored ? value : stored < T(0) ? T(0) : stored;
}

} // namespace

std::int32_t party_sp_of()
{
    return data::party_record().sp;
}

std::int32_t party_satiety_of()
{
    return data::party_record().satiety;
}

float party_gauge_of()
{
    return data::party_record().dp_gauge;
}

std::int32_t party_sp_clamp(std::int32_t value)
{
    return clamp_to_stored(value, party_sp_of());
}

std::int32_t party_satiety_clamp(std::int32_t value)
{
    return clamp_to_stored(value, party_satiety_of());
}

float party_gauge_clamp(float value)
{
    return clamp_to_stored(value, party_gauge_of());
}

double kept_alive_hp(const system_t* battle, double value)
{
    if (battle && (battle->options.flags & option_record_t::keep_alive) && std::max(value, 0.0) < 1.0)
        return 1.0;
    return value;
}

void party_hp_set(double value)
{
    data::change_party_record().player_hp = kept_alive_hp(current_system(), value);
}

gauge_maxima_t gauge_maxima(const unit_t& unit)
{
    return {unit.get_max_hp(), data::party_sp_max(), data::party_satiety_max(), info::deviltry_cap()};
}

std::int32_t split_accumulator(std::int32_t& accumulator)
{
    const std::int32_t step = data::config_int(108, 10000);
    if (step <= 0 || std::abs(std::int64_t(accumulator)) < step)
        return 0;
    const std::int32_t whole = accumulator / step;
    accumulator -= whole * step;
    return whole;
}

} // namespace orvane::battle::unit
