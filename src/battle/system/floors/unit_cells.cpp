#include "battle/system/floors/unit_cells.h"

#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <optional>

namespace orvane::battle {

namespace {

constexpr std::int64_t bucket_side = 8;
// Boxes and questions over more buckets than this are not split into buckets; nor are floors.
constexpr std::int64_t most_buckets = 64;
constexpr std::int64_t most_floor_buckets = 4096;

std::int64_t bucket_of(std::int64_t coordinate)
{
    return coordinate >= 0 ? coordinate / bucket_side : -((-coordinate + bucket_side - 1) / bucket_side);
}

struct bucket_span_t {
    std::int64_t x0, y0, x1, y1; // both corners included

    std::int64_t count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
};

// The buckets of a box that covers cells, else none.
std::optional<bucket_span_t> buckets_of(const stratum::cell_box& box)
{
    if (box.x1 <= box.x0 || box.y1 <= box.y0)
        return std::nullopt;
    const bucket_span_t span{bucket_of(box.x0), bucket_of(box.y0), bucket_of(std::int64_t(box.x1) - 1),
                             bucket_of(std::int64_t(box.y1) - 1)};
    if (span.count() > most_buckets)
        return std::nullopt;
    return span;
}

} // namespace

void unit_cells_t::take(system_t& system)
{
    const unit_map_t& units = system.units;
    taken_at_ = taken_at_t{units.change_counter(), units.slot_count(), unit::area_assignments};
    units_.clear();
    always_.clear();
    buckets_.clear();
    std::vector<std::optional<bucket_span_t>> spans;
    for (const auto& [id, object] : units)
        if (object && object->is_unit()) {
            units_.push_back(static_cast<unit::unit_t*>(object.get()));
            spans.push_back(buckets_of(units_.back()->area));
        }
    std::optional<bucket_span_t> whole;
    for (const std::optional<bucket_span_t>& span : spans)
        if (span)
            whole = whole ? bucket_span_t{std::min(whole->x0, span->x0), std::min(whole->y0, span->y0),
                                          std::max(whole->x1, span->x1), std::max(whole->y1, span->y1)}
                          : *span;
    const bool bucketed = whole && whole->count() <= most_floor_buckets;
    if (bucketed) {
        bucket_x0_ = whole->x0;
        bucket_y0_ = whole->y0;
        bucket_columns_ = whole->x1 - whole->x0 + 1;
        bucket_rows_ = whole->y1 - whole->y0 + 1;
        buckets_.resize(std::size_t(whole->count()));
    } else {
        bucket_columns_ = bucket_rows_ = 0;
    }
    for (std::uint32_t position = 0; position < spans.size(); ++position) {
        const std::optional<bucket_span_t>& span = spans[position];
        if (!span || !bucketed) {
            always_.push_back(position);
            continue;
        }
        for (std::int64_t by = span->y0; by <= span->y1; ++by)
            for (std::int64_t bx = span->x0; bx <= span->x1; ++bx)
                buckets_[std::size_t((by - bucket_y0_) * bucket_columns_ + (bx - bucket_x0_))].push_back(position);
    }
}

const std::vector<std::uint32_t>* unit_cells_t::lone_bucket(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                                            std::int64_t y1) const
{
    static const std::vector<std::uint32_t> none;
    const std::int64_t bx = bucket_of(x0);
    const std::int64_t by = bucket_of(y0);
    if (!always_.empty() || x1 < x0 || y1 < y0 || bucket_of(x1) != bx || bucket_of(y1) != by)
        return nullptr;
    if (bx < bucket_x0_ || bx >= bucket_x0_ + bucket_columns_ || by < bucket_y0_ || by >= bucket_y0_ + bucket_rows_)
        return &none;
    return &buckets_[std::size_t((by - bucket_y0_) * bucket_columns_ + (bx - bucket_x0_))];
}

bool unit_cells_t::near_positions(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                                  std::vector<std::uint32_t>& positions) const
{
    const bucket_span_t asked{bucket_of(x0), bucket_of(y0), bucket_of(x1), bucket_of(y1)};
    if (x1 < x0 || y1 < y0 || asked.count() > most_buckets)
        return false;
    positions.assign(always_.begin(), always_.end());
    for (std::int64_t by = std::max(asked.y0, bucket_y0_); by <= std::min(asked.y1, bucket_y0_ + bucket_rows_ - 1); ++by)
        for (std::int64_t bx = std::max(asked.x0, bucket_x0_); bx <= std::min(asked.x1, bucket_x0_ + bucket_columns_ - 1);
             ++bx) {
            const std::vector<std::uint32_t>& bucket =
                buckets_[std::size_t((by - bucket_y0_) * bucket_columns_ + (bx - bucket_x0_))];
            positions.insert(positions.end(), bucket.begin(), bucket.end());
        }
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return true;
}

const unit_cells_t& unit_cells(system_t& system)
{
    if (!system.unit_cells_cache)
        system.unit_cells_cache = std::make_shared<unit_cells_t>();
    unit_cells_t& cells = *system.unit_cells_cache;
    const unit_cells_t::taken_at_t now{system.units.change_counter(), system.units.slot_count(),
                                       unit::area_assignments};
    if (cells.taken_at_ != now)
        cells.take(system);
    return cells;
}

} // namespace orvane::battle
