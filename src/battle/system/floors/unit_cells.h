#pragma once
// The unit map's units by the cells their boxes cover, kept while the map hands out no slot and
// no unit's box is assigned: a question about a few cells looks at the units near them only.
#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::battle {

class system_t;

namespace unit {
class unit_t;
}

class unit_cells_t {
public:
    // Visits the units whose boxes may meet the cells from (x0, y0) to (x1, y1), both corners
    // included: every unit whose box does, in the unit map's order (others may come too).
    template <typename Visit>
    void visit_near(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Visit&& visit) const
    {
        if (units_.size() <= few_units)
            return visit_all(visit);
        if (const std::vector<std::uint32_t>* positions = lone_bucket(x0, y0, x1, y1)) {
            for (std::uint32_t position : *positions)
                visit(*units_[position]);
            return;
        }
        if (!near_positions(x0, y0, x1, y1, positions_))
            return visit_all(visit);
        // The visit may ask again: it walks its own list.
        std::vector<std::uint32_t> positions = std::move(positions_);
        for (std::uint32_t position : positions)
            visit(*units_[position]);
        positions_ = std::move(positions);
    }

    // Visits every unit, in the unit map's order.
    template <typename Visit>
    void visit_all(Visit&& visit) const
    {
        for (unit::unit_t* unit : units_)
            visit(*unit);
    }

private:
    // So few units are all visited: their boxes are tested faster than buckets are read.
    static constexpr std::size_t few_units = 32;

    friend const unit_cells_t& unit_cells(system_t& system);
    // The positions of the one bucket that holds every unit near the cells, when the cells lie in
    // one bucket and no unit is asked for every question; else none.
    const std::vector<std::uint32_t>* lone_bucket(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                                  std::int64_t y1) const;
    // The map positions near the cells, in order; false when the question covers too many buckets.
    bool near_positions(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                        std::vector<std::uint32_t>& positions) const;
    struct taken_at_t {
        std::uint32_t changes = 0;
        std::uint32_t slots = 0;
        std::uint64_t assignments = 0;
        bool operator==(const taken_at_t&) const = default;
    };
    void take(system_t& system);

    std::optional<taken_at_t> taken_at_;
    std::vector<unit::unit_t*> units_;   // in the map's order
    std::vector<std::uint32_t> always_; // empty or very large boxes: asked for every question
    // The map positions of the units in each bucket of `bucket_side` cells square, row by row
    // over the buckets the units cover.
    std::int64_t bucket_x0_ = 0, bucket_y0_ = 0, bucket_columns_ = 0, bucket_rows_ = 0;
    std::vector<std::vector<std::uint32_t>> buckets_;
    mutable std::vector<std::uint32_t> positions_; // the last question's, kept for its storage
};

// The system's index, taken again when the map or a box changed since it was taken.
const unit_cells_t& unit_cells(system_t& system);

} // namespace orvane::battle
