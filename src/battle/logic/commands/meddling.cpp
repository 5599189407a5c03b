#include "battle/logic/commands/meddling.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

// Oldest first. Owns nothing: expired entries go only from the end.
std::vector<std::weak_ptr<meddling_record_t>>& pool()
{
    static std::vector<std::weak_ptr<meddling_record_t>> entries;
    return entries;
}

// The newest live record, dropping expired entries from the end; null when none is left.
std::shared_ptr<meddling_record_t> newest_live()
{
    auto& entries = pool();
    while (!entries.empty()) {
        if (std::shared_ptr<meddling_record_t> live = entries.back().lock())
            return live;
        entries.pop_back();
    }
    return nullptr;
}

std::shared_ptr<meddling_record_t> add_record(meddling_record_t record)
{
    auto made = std::make_shared<meddling_record_t>(std::move(record));
    pool().push_back(made);
    return made;
}

} // namespace

std::shared_ptr<meddling_record_t> acquire_cell_path()
{
    if (std::shared_ptr<meddling_record_t> live = newest_live(); live && live->first == IS_MEDDLING_UNIT::like_any_unit)
        return live;
    return add_record({IS_MEDDLING_UNIT::like_any_unit, {}});
}

std::shared_ptr<meddling_record_t> push_cell_path(const std::deque<stratum::grid_no>& cells)
{
    newest_live();
    return add_record({IS_MEDDLING_UNIT::on_path_cells, cells});
}

const meddling_record_t& current_meddling_record()
{
    static const meddling_record_t fallback{IS_MEDDLING_UNIT::never_target, {}};
    const std::shared_ptr<meddling_record_t> live = newest_live();
    // The pool's entry keeps pointing at the record after `live` is gone, and its holder keeps
    // it alive while the caller uses it.
    return live ? *live : fallback;
}

void reset_meddling_records()
{
    pool().clear();
}

std::vector<std::uint32_t> cells_to_grid_numbers(std::span<const stratum::cell_pos> cells)
{
    std::vector<std::uint32_t> numbers;
    numbers.reserve(cells.size());
    for (const stratum::cell_pos& cell : cells)
        numbers.push_back(std::uint32_t(stratum::to_grid_no(cell))); // off the grid: 0xFFFFFFFF
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace orvane::battle::logic
