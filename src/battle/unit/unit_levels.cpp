#include "battle/logic/commands/controllers.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/party/player_stats.h"
#include "data/party/valets.h"
#include "data/record/record_caches.h"
#include "data/tables/config_documents.h"
#include "platform/sys/clock.h"

#include <algorithm>
#include <cfloat>

namespace orvane::battle::unit {

namespace {

constexpr double default_pinch_threshold = 0.2;

} // namespace

std::int32_t normalize_level_record(data::level_record_t& record, bool reset)
{
    const std::int32_t previous = record.experience;
    if (reset)
        record.experience = 0;
    data::settle_experience(record);
    return previous;
}

const stat_values_t& equipment_bonus_of(std::unique_ptr<equipment_cache_t>& cache, std::int32_t race_id,
                                        const stat_values_t& base)
{
    const std::uint32_t revision = data::player_cache_revision();
    if (!cache || cache->revision != revision || cache->base != base) {
        const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
        cache = std::make_unique<equipment_cache_t>(
            equipment_cache_t{revision, base, data::equipment_bonus_block(data::worn_items(inventory, race_id))});
    }
    return cache->block;
}

std::int32_t equipped_variant_id(const unit_t& unit)
{
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    for (const data::item_t& slot : inventory.slots)
        if (slot.is_equipment() && slot.row && slot.row->kind == 7 && slot.owner() == unit.race->id)
            return slot.row->variant_id();
    return unit.variant_id();
}

namespace {

std::uint32_t reseed_counter = 0;

} // namespace

std::uint32_t next_reseed_steps()
{
    const std::uint32_t steps = (reseed_counter + platform::sys::tick_count_ms() / 55) % 13;
    ++reseed_counter;
    return steps;
}

void reset_reseed_counter()
{
    reseed_counter = 0;
}

double scaled_by_pinch(const pinch_scale_t& row, std::int32_t id, std::int32_t level, double hp, double maximum)
{
    double value = row.high;
    if (!data::unpack_valets().contains(id)) {
        const double f = row.count == 1 ? 1.0 : double(level - 1) / double(row.count - 1);
        value = row.low == row.high ? row.low
                                    : std::clamp(row.low + (row.high - row.low) * f, std::min(row.low, row.high),
                                                 std::max(row.low, row.high));
    }
    const double ratio = std::clamp(hp / std::max(1.0, maximum), 0.0, 1.0);
    const double threshold = data::config_real(26, default_pinch_threshold);
    if (ratio <= threshold)
        return value;
    const float span = float((ratio - threshold) / std::max(DBL_MIN, 1.0 - threshold));
    const float factor = std::clamp(row.threshold_factor + span * (row.full_hp_factor - row.threshold_factor),
                                    std::min(row.threshold_factor, row.full_hp_factor),
                                    std::max(row.threshold_factor, row.full_hp_factor));
    return factor * value;
}

} // namespace orvane::battle::unit
