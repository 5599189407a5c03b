#pragma once
// The range table "btRange": for a range id and the footprint width of its user, a shape of cell
// offsets per facing. Loaded on first use and kept, with the turned direction lists and the
// line-only shapes made on first request, until the game-data reset.
#include "battle/stratum/grid.h"
#include "data/rules/passives.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace orvane::battle::logic {

// Offsets from the top-left cell of the user's footprint; x grows east, y south.
using offset_list_t = std::vector<stratum::cell_pos>;

// Lies outside every floor; stands for "nothing" in a cache that must not stay empty.
inline constexpr stratum::cell_pos marker_offset{-32768, -32768};
// What an offset element that is no integer reads as.
inline constexpr std::int32_t unread_offset = std::int32_t(0x80000000u);

enum cell_selection : std::int32_t {
    whole_shape = 0,
    line_cells = 1, // only the offsets on the eight lines through the origin
};

// Bits of a range row's flags.
enum range_flag : std::uint32_t {
    range_blocked_by_any_unit = 0x2, // a projectile stops at a unit of any side
    range_projectile = 0x100,
    range_open_cells_only = 0x200,
    range_same_room = 0x400,
    range_blocked_by_walls = 0x800,
    range_stepped_by_passives = 0x1000,
    range_farthest_cell = 0x2000, // the farthest reach cell is the target
    range_run_to_wall = 0x4000,   // the target runs along the reach up to the first wall
    range_adjacent_walls = 0x8000,
    range_redirect_by_party = 0x10000,
    range_mirror_diagonals = 0x20000,
};

// The sorted lists a shape's rows were asked for, made on first request. A copy of the shape
// starts without them: the copy's lists are about to change.
struct sorted_lists_t {
    // By selection, then by direction 0-7, or 8 for a shape without directions.
    std::array<std::array<std::optional<offset_list_t>, 9>, 2> lists;

    sorted_lists_t() = default;
    sorted_lists_t(const sorted_lists_t&) {}
    sorted_lists_t& operator=(const sorted_lists_t&)
    {
        lists = {};
        return *this;
    }
};

// One shape; alias rows made without a copy share it with their target.
struct offsets_t {
    // Per direction 0-7; 0 and 1 come from the document, 2-7 are turned from them on first use.
    std::optional<std::array<offset_list_t, 8>> directions;
    // By selection: the shape of a row without directions; for a row with directions the cached
    // union of all eight.
    std::array<offset_list_t, 2> any_direction;
    sorted_lists_t sorted;
};

// The input of a lookup: one use of a range.
struct range_request_t {
    std::int32_t range_id = 0;
    data::passive_counts_t passives; // the user's kind-86 entries
    bool whole_shape = false;        // forced by a kind-106 passive
};

struct rangeinf_t {
    std::int32_t id = 0;
    std::int32_t volume = 0; // the footprint width of the user the row is made for
    std::uint32_t flags = 0;
    std::shared_ptr<offsets_t> shape;
    std::shared_ptr<offsets_t> line_shape; // made from `shape` on the first line-cells request

    bool has(range_flag flag) const { return (flags & flag) != 0; }

    // Ordered by volume, then id (as unsigned numbers).
    using table_t = std::map<std::uint64_t, rangeinf_t>;
    static std::uint64_t key(std::int32_t volume, std::int32_t id)
    {
        return (std::uint64_t(std::uint32_t(volume)) << 32) | std::uint32_t(id);
    }

    // Loads the document on the first call.
    static const table_t& table();
    // The row of the id for the largest volume from `volume` down to 1 that has one, then
    // redirected by the number of active valets and stepped by the request's passives.
    static rangeinf_t* find(const range_request_t& request, std::int32_t volume);
    // Appends the row's offsets for the selection and direction (0-8; 8 reads as 0); nothing
    // for no row or another direction.
    static void offsets(offset_list_t& out, rangeinf_t* row, cell_selection selection, std::int32_t direction);
    // The same sorted by (y, x) without duplicates, kept with the shape (empty for no row or
    // another direction); valid until the table is reset.
    static const offset_list_t& sorted_offsets(rangeinf_t* row, cell_selection selection, std::int32_t direction);
    // The union over directions 0-7, sorted, cached in the shape.
    static offset_list_t all_direction_offsets(rangeinf_t* row, cell_selection selection);
    // The volume-1 row of the id without passives, sorted.
    static const offset_list_t& offsets_for_id(std::int32_t range_id, cell_selection selection,
                                               std::int32_t direction);
};

// Sorts by (y, x) and removes equal pairs.
void sort_offsets(offset_list_t& list);

// Replaces the table's rows by those of a document's bytes (the load's work once the file is
// read). Damage is logged in one line; what can be read stays.
void fill_range_table(std::span<const std::uint8_t> document);
// Empties the table; the next use loads the document again (a game-data reset step).
void reset_range_table();

} // namespace orvane::battle::logic
