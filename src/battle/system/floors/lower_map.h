#pragma once
// The floor-object index: every trap, item and marker of the floor by the cell it lies in,
// sorted by cell only when a query comes after an insertion. An object that moves is found in
// its new cell once something was added since; until then the index answers its old cell.
#include "battle/stratum/grid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace orvane::battle {

namespace unit {
class lower_t;
}

// A test or visit of one floor object; calling an empty one throws std::bad_function_call.
using lower_test_t = std::function<bool(unit::lower_t&)>;
using lowers_t = std::vector<std::shared_ptr<unit::lower_t>>;

class lower_map_t {
public:
    struct entry_t {
        std::int32_t cell; // at the last refresh; -1 off the floor
        std::shared_ptr<unit::lower_t> lower;
    };

    // Refuses an empty pointer.
    bool add(std::shared_ptr<unit::lower_t> lower);
    // Recomputes the cells and sorts, when an insertion came since the last time.
    void refresh();
    // The entries of one cell; the index must be refreshed.
    std::span<const entry_t> equal_range(std::int32_t cell) const;

    // Each of these refreshes first. Boxes are walked row by row; cells off the floor hold
    // nothing.
    bool count_at(std::int32_t cell, const lower_test_t& test);
    bool count_in_box(const stratum::cell_box& box, const lower_test_t& test);
    bool any_in_range(const stratum::cell_box& box);
    void objects_in_rect(const stratum::cell_box& box, lowers_t& out);
    void objects_in_cells(std::span<const std::int32_t> cells, lowers_t& out);
    lowers_t objects_at(std::int32_t cell);
    // Sorted by address, each object once.
    lowers_t distinct_in_rect(const stratum::cell_box& box);
    lowers_t distinct_in_cells(std::span<const std::int32_t> cells);
    // Visit until the visitor answers true: one cell in cell order, more in address order.
    void any_in_box(const stratum::cell_box& box, const lower_test_t& visitor);
    void any_in_cells(std::span<const std::int32_t> cells, const lower_test_t& visitor);
    lowers_t filtered_in_rect(const stratum::cell_box& box, const lower_test_t& test);
    // Removes every entry of the unit id, keeping the order of the rest; no insertion.
    std::size_t erase_by_serial(std::int32_t unit_id);
    // Removes the objects the test accepts, keeping the order of the rest, and moves the change
    // counter once when any went; answers their unit ids in index order.
    std::vector<std::int32_t> take_if(const lower_test_t& test);

    std::vector<entry_t> entries;
    std::int32_t sorted_mark = 0;
    std::int32_t change_counter = 0; // never 0 again after the first insertion

private:
    void bump();
};

} // namespace orvane::battle
