#pragma once
// The drop tables: one per dungeon mode and one per difficulty, all of one row layout.
#include "data/tables/tables.h"

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

namespace orvane::info {

// The maze-like mode of the run: kind 0, 1 or 3 and its rank 0..3 (0: off), with the script's
// sub-value and flag.
struct maze_mode_t {
    std::int32_t kind = 0;
    std::int32_t rank = 0;
    std::int32_t sub = 0;
    bool flag = false;

    bool off() const { return rank <= 0; }
};

// The drop table of a maze mode, and of a difficulty (0 normal, +-1 easy, below -1 very easy,
// above 1 nightmare).
drop_table_t drop_table_for_mode(maze_mode_t mode);
drop_table_t drop_table_for_difficulty(std::int32_t difficulty);
// The flag-byte bit that lets a row take part in the mode, or 0 when none does.
std::uint8_t drop_mode_bit(maze_mode_t mode);

// Rows of a mode's table and of a difficulty's table.
std::span<const droppedinf_t> dropped_rows_for_mode(maze_mode_t mode);
const droppedinf_t* dropped_begin_for(std::int32_t difficulty);
const droppedinf_t* dropped_end_for(std::int32_t difficulty);

// Ids that no drop gives: negative ones and those of the top bytes 0, 1, 38, 41 and 42.
bool is_droppable_id(std::int32_t id);
// Whether a row's level range and step hold the level.
bool drop_row_holds_level(const droppedinf_t& row, std::int32_t level);

// The drop rows of a floor in table order: the difficulty table's rows that take part in the mode,
// then the mode table's rows whose id none of those had.
template <class Visit>
void visit_drop_rows(std::int32_t difficulty, maze_mode_t mode, Visit&& visit)
{
    std::unordered_set<std::int32_t> seen;
    const std::uint8_t mode_bit = drop_mode_bit(mode);
    for (const droppedinf_t* row = dropped_begin_for(difficulty); row != dropped_end_for(difficulty); ++row) {
        if (!(row->mode_flags & mode_bit))
            continue;
        seen.insert(row->item_id);
        visit(*row);
    }
    for (const droppedinf_t& row : dropped_rows_for_mode(mode))
        if (!seen.contains(row.item_id))
            visit(row);
}

// The fixed item ids of a floor level, in table order: the difficulty table's rows that take
// part in the mode, then the mode table's rows whose id was not seen yet.
std::vector<std::int32_t> fixed_items_for_level(std::int32_t difficulty, std::int32_t level, maze_mode_t mode);

// The same for the game record's current maze mode.
const droppedinf_t* dropped_begin();
const droppedinf_t* dropped_end();
std::vector<std::int32_t> fixed_items_for_level(std::int32_t difficulty, std::int32_t level);

} // namespace orvane::info
