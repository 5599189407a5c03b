#include "data/rules/deviltry.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace orvane::info {

namespace {

std::atomic<std::int32_t> summon_changes = 0;

} // namespace

deviltry_index_t::deviltry_index_t(std::int32_t key) : key_(key)
{
    for (const deviltryinf_t& row : deviltry_table().rows()) {
        if (row.value > key)
            continue;
        rows_.push_back(row);
        maximum_ = std::max(maximum_, row.dp_cap);
        gain_by_bound_.emplace(row.dp_bound, row.gain);
    }
    for (const deviltryinf_t& row : rows_)
        entries_.push_back(&row);
}

std::vector<std::int32_t> deviltry_index_t::entry_ids() const
{
    std::vector<std::int32_t> ids;
    for (const deviltryinf_t* row : entries_)
        ids.push_back(row->skill_id);
    return ids;
}

float deviltry_index_t::gain_for(std::int32_t dp) const
{
    if (gain_by_bound_.empty())
        return 1.0f;
    auto found = gain_by_bound_.upper_bound(dp);
    return found != gain_by_bound_.end() ? found->second : std::prev(found)->second;
}

float deviltry_cap()
{
    return float(deviltry_index_t(deviltry_cap_key).maximum());
}

std::int32_t summon_change_count()
{
    return summon_changes.load();
}

void note_summons_changed()
{
    ++summon_changes;
}

} // namespace orvane::info
