#include "battle/system/floors/lower_map.h"

#include "battle/unit/lower.h"

#include <algorithm>
#include <functional>

namespace orvane::battle {

namespace {

std::int32_t cell_of(const unit::lower_t& lower)
{
    return stratum::to_grid_no({lower.left, lower.top});
}

// The floor's cells of the box, row by row.
template <typename Visit>
bool any_cell_of(const stratum::cell_box& box, Visit&& visit)
{
    for (std::int64_t z = box.y0; z < box.y1; ++z)
        for (std::int64_t x = box.x0; x < box.x1; ++x)
            if (const std::int32_t cell = stratum::to_grid_no({std::int32_t(x), std::int32_t(z)});
                cell != stratum::no_cell && visit(cell))
                return true;
    return false;
}

void make_distinct(lowers_t& lowers)
{
    std::sort(lowers.begin(), lowers.end(), [](const auto& a, const auto& b) { return std::less<>{}(a.get(), b.get()); });
    lowers.erase(std::unique(lowers.begin(), lowers.end()), lowers.end());
}

bool is_single(const stratum::cell_box& box)
{
    return box.is_single();
}

} // namespace

void lower_map_t::bump()
{
    change_counter = change_counter == -1 ? 1 : std::int32_t(std::uint32_t(change_counter) + 1);
}

bool lower_map_t::add(std::shared_ptr<unit::lower_t> lower)
{
    if (!lower)
        return false;
    const std::int32_t cell = cell_of(*lower);
    entries.push_back({cell, std::move(lower)});
    bump();
    return true;
}

void lower_map_t::refresh()
{
    if (change_counter == sorted_mark)
        return;
    sorted_mark = change_counter;
    for (entry_t& entry : entries)
        entry.cell = cell_of(*entry.lower);
    std::sort(entries.begin(), entries.end(), [](const entry_t& a, const entry_t& b) { return a.cell < b.cell; });
}

std::span<const lower_map_t::entry_t> lower_map_t::equal_range(std::int32_t cell) const
{
    const auto [first, last] = std::equal_range(
        entries.begin(), entries.end(), entry_t{cell, nullptr},
        [](const entry_t& a, const entry_t& b) { return a.cell < b.cell; });
    return {first, last};
}

bool lower_map_t::count_at(std::int32_t cell, const lower_test_t& test)
{
    refresh();
    for (const entry_t& entry : equal_range(cell))
        if (test(*entry.lower))
            return true;
    return false;
}

bool lower_map_t::count_in_box(const stratum::cell_box& box, const lower_test_t& test)
{
    refresh();
    return any_cell_of(box, [&](std::int32_t cell) {
        for (const entry_t& entry : equal_range(cell))
            if (test(*entry.lower))
                return true;
        return false;
    });
}

bool lower_map_t::any_in_range(const stratum::cell_box& box)
{
    refresh();
    return any_cell_of(box, [&](std::int32_t cell) { return !equal_range(cell).empty(); });
}

void lower_map_t::objects_in_rect(const stratum::cell_box& box, lowers_t& out)
{
    refresh();
    any_cell_of(box, [&](std::int32_t cell) {
        for (const entry_t& entry : equal_range(cell))
            out.push_back(entry.lower);
        return false;
    });
}

void lower_map_t::objects_in_cells(std::span<const std::int32_t> cells, lowers_t& out)
{
    refresh();
    for (const std::int32_t cell : cells)
        for (const entry_t& entry : equal_range(cell))
            out.push_back(entry.lower);
}

lowers_t lower_map_t::objects_at(std::int32_t cell)
{
    lowers_t out;
    objects_in_cells({&cell, 1}, out);
    return out;
}

lowers_t lower_map_t::distinct_in_rect(const stratum::cell_box& box)
{
    lowers_t out;
    objects_in_rect(box, out);
    make_distinct(out);
    return out;
}

lowers_t lower_map_t::distinct_in_cells(std::span<const std::int32_t> cells)
{
    lowers_t out;
    objects_in_cells(cells, out);
    make_distinct(out);
    return out;
}

void lower_map_t::any_in_box(const stratum::cell_box& box, const lower_test_t& visitor)
{
    if (is_single(box)) {
        count_at(stratum::to_grid_no({box.x0, box.y0}), visitor);
        return;
    }
    for (const std::shared_ptr<unit::lower_t>& lower : distinct_in_rect(box))
        if (visitor(*lower))
            return;
}

void lower_map_t::any_in_cells(std::span<const std::int32_t> cells, const lower_test_t& visitor)
{
    if (cells.size() == 1) {
        count_at(cells.front(), visitor);
        return;
    }
    for (const std::shared_ptr<unit::lower_t>& lower : distinct_in_cells(cells))
        if (visitor(*lower))
            return;
}

lowers_t lower_map_t::filtered_in_rect(const stratum::cell_box& box, const lower_test_t& test)
{
    lowers_t lowers = is_single(box) ? objects_at(stratum::to_grid_no({box.x0, box.y0})) : distinct_in_rect(box);
    std::erase_if(lowers, [&](const std::shared_ptr<unit::lower_t>& lower) { return !test(*lower); });
    return lowers;
}

std::size_t lower_map_t::erase_by_serial(std::int32_t unit_id)
{
    return std::size_t(std::erase_if(entries, [&](const entry_t& entry) { return entry.lower->unit_id == unit_id; }));
}

std::vector<std::int32_t> lower_map_t::take_if(const lower_test_t& test)
{
    std::vector<std::int32_t> taken;
    std::erase_if(entries, [&](const entry_t& entry) {
        if (!entry.lower || !test(*entry.lower))
            return false;
        taken.push_back(entry.lower->unit_id);
        return true;
    });
    if (!taken.empty())
        bump();
    return taken;
}

} // namespace orvane::battle
