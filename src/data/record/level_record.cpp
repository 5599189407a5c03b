#include "data/record/level_record.h"

#include "data/record/game_record.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>

namespace orvane::data {

namespace {

// The experience band of a level: [E(level), max(E(level), E(level + 1) - 1)].
std::int32_t clamp_to_band(std::int32_t experience, std::int32_t level)
{
    const std::int32_t low = info::exp_for_level(level);
    const std::int32_t next = level == INT_MAX ? INT_MAX : info::exp_for_level(level + 1);
    const std::int32_t high = std::max(low, next == INT_MAX ? INT_MAX : next - 1);
    return std::clamp(experience, low, high);
}

} // namespace

level_result_t set_level(level_record_t& record, std::int32_t level, std::int32_t cap, level_mode_t mode)
{
    level_result_t result{0, record.level, 1};
    const std::int32_t old_best = record.best_level;
    if (cap <= 0) {
        record.level = 1;
        record.experience = 0;
    } else {
        record.level = std::max(1, std::min(level, cap));
        if (mode == level_mode_t::zero_experience)
            record.experience = 0;
        record.experience = clamp_to_band(record.experience, record.level);
    }
    record.best_level = std::max(record.best_level, record.level);
    result.new_level = record.level;
    if (record.level > old_best)
        result.code = 2;
    else if (result.new_level > result.old_level)
        result.code = 1;
    else if (result.new_level < result.old_level)
        result.code = -1;
    return result;
}

void settle_experience(level_record_t& record)
{
    record.experience = clamp_to_band(record.experience, record.level);
    record.best_level = std::max(record.best_level, record.level);
}

std::int32_t level_for_experience(std::int32_t experience)
{
    std::int32_t reached = 0;
    for (const info::levelinf_t& row : info::level_table().rows())
        if (row.threshold <= experience)
            ++reached;
    return std::max(1, reached - 1);
}

level_result_t set_experience(level_record_t& record, std::int32_t experience, std::int32_t cap)
{
    record.experience = std::max(experience, 0);
    return set_level(record, level_for_experience(record.experience), cap);
}

std::int32_t max_level(std::int32_t kind)
{
    if (kind == 0)
        return config_int(6, 100);
    if (kind == 2)
        return 32767;
    return config_int(8, 100);
}

const level_record_t& player_level_record()
{
    return game_record().pc.read();
}

level_record_t& change_player_level_record()
{
    return game_record().pc.change();
}

} // namespace orvane::data
