#include "data/rules/drops.h"

namespace orvane::info {

namespace {

std::span<const droppedinf_t> rows_of(drop_table_t which)
{
    return dropped_table(which).rows();
}

} // namespace

bool is_droppable_id(std::int32_t id)
{
    const std::uint32_t top = std::uint32_t(id) >> 24;
    return id >= 0 && top != 0 && top != 1 && top != 0x26 && top != 0x29 && top != 0x2A;
}

bool drop_row_holds_level(const droppedinf_t& row, std::int32_t level)
{
    if (level < row.level_lo || level > row.level_hi)
        return false;
    // A step below 1 repeats on every level.
    return row.step < 1 || (level - row.level_lo) % row.step == 0;
}

drop_table_t drop_table_for_mode(maze_mode_t mode)
{
    if (mode.kind == 1 && mode.rank == 1)
        return drop_table_t::kaeraz1;
    if (mode.kind == 1 && (mode.rank == 2 || mode.rank == 3))
        return drop_table_t::kaeraz2;
    if (mode.kind == 3 && mode.rank >= 1 && mode.rank <= 3)
        return drop_table_t::kodoku1;
    return drop_table_t::nml_dungeon;
}

drop_table_t drop_table_for_difficulty(std::int32_t difficulty)
{
    if (difficulty == 0)
        return drop_table_t::normal;
    if (difficulty == 1 || difficulty == -1)
        return drop_table_t::easy;
    return difficulty < -1 ? drop_table_t::veryeasy : drop_table_t::nightmare;
}

std::uint8_t drop_mode_bit(maze_mode_t mode)
{
    if (mode.kind == 1)
        return mode.rank == 1 ? 0x10 : mode.rank == 2 || mode.rank == 3 ? 0x20 : 0;
    if (mode.kind == 3)
        return mode.rank >= 1 && mode.rank <= 3 ? 0x80 : 0;
    return 0x01;
}

std::span<const droppedinf_t> dropped_rows_for_mode(maze_mode_t mode)
{
    return rows_of(drop_table_for_mode(mode));
}

const droppedinf_t* dropped_begin_for(std::int32_t difficulty)
{
    return rows_of(drop_table_for_difficulty(difficulty)).data();
}

const droppedinf_t* dropped_end_for(std::int32_t difficulty)
{
    auto rows = rows_of(drop_table_for_difficulty(difficulty));
    return rows.data() + rows.size();
}

std::vector<std::int32_t> fixed_items_for_level(std::int32_t difficulty, std::int32_t level, maze_mode_t mode)
{
    std::vector<std::int32_t> ids;
    visit_drop_rows(difficulty, mode, [&](const droppedinf_t& row) {
        if (is_droppable_id(row.item_id) && drop_row_holds_level(row, level))
            ids.push_back(row.item_id);
    });
    return ids;
}

} // namespace orvane::info
