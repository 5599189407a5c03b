#include "battle/logic/choices/warpable.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/stratum/grid_directions.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::battle::logic {
namespace {

constexpr int warp_row_byte = 0x54;
constexpr int warp_row_bit = 5;
constexpr int no_warp_row_byte = 0x51;
constexpr int no_warp_row_bit = 1;
// Conditions that keep a unit from warping.
constexpr std::int32_t warp_blocking_conditions[] = {condition::id_of(3), condition::id_of(6), condition::id_of(7)};

horizontal_t where(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0, unit.dir};
}

// A remembered grid number outside the floor leaves the cell unset.
horizontal_t remembered(const data::cell_facing_t& point)
{
    if (point.cell < 0 || std::uint32_t(point.cell) >= stratum::grid_cell_count)
        return {stratum::unset_coord, stratum::unset_coord, point.facing};
    const stratum::cell_pos cell = stratum::from_grid_no(point.cell);
    return {cell.x, cell.y, point.facing};
}

bool alive(const std::shared_ptr<unit::unit_t>& unit)
{
    return unit && unit->is_alive();
}

} // namespace

warpable_t::warpable_t() = default;

warpable_t::warpable_t(const std::shared_ptr<unit::unit_t>& target, const std::shared_ptr<unit::unit_t>& warping)
    : target_(target), warping_(warping), check_(false), restrict_(true)
{
    origin = where(*warping);
    const data::cell_facing_t* point = target->race ? data::capture_record().find_race(target->race->id) : nullptr;
    destination = point ? remembered(*point) : where(*target);
}

warpable_t::warpable_t(own_point_t, const std::shared_ptr<unit::unit_t>& unit, const std::shared_ptr<unit::unit_t>& warping)
    : target_(unit), warping_(warping), check_(false), restrict_(true)
{
    origin = where(*warping);
    destination = remembered(data::capture_record().own);
}

bool warpable_t::accepts_row(const info::skillinf_t& row)
{
    return check_ || (row.flag(warp_row_byte, warp_row_bit) && !row.flag(no_warp_row_byte, no_warp_row_bit));
}

std::int32_t warpable_t::direction() const
{
    // A remembered point off the floor has no direction to it.
    if (destination.x == stratum::unset_coord || destination.y == stratum::unset_coord)
        return origin.facing;
    const stratum::direction toward = stratum::direction_of_offset({destination.x - origin.x, destination.y - origin.y});
    return toward < 0 ? origin.facing : toward;
}

unit::unit_t* warpable_t::unit_if_same(unit::unit_t& unit) const
{
    return alive(warping_) && warping_.get() == &unit ? warping_.get() : nullptr;
}

bool warpable_t::can_warp(unit::unit_t& unit) const
{
    if (!unit_if_same(unit) || !alive(target_))
        return false;
    const data::capture_record_t& record = data::capture_record();
    const ai_t& memory = unit.ai();
    bool moved = false;
    if (target_->side_flags & unit::side_player) {
        moved = record.own.stamp != memory.capture_mark_1;
    } else if (target_->race) {
        const data::cell_facing_t* point = record.find_race(target_->race->id);
        moved = point && point->stamp != memory.capture_mark_2;
    }
    if (!moved)
        return false;
    const std::int32_t distance =
        std::max(std::abs(target_->area.x0 - unit.area.x0), std::abs(target_->area.y0 - unit.area.y0));
    if (distance > unit.sight_range())
        return false;
    return std::ranges::none_of(warp_blocking_conditions, [&](std::int32_t id) { return unit.has_passive_id(id); });
}

std::shared_ptr<warping_t> warpable_t::warping()
{
    return restrict_ ? make_warping() : nullptr;
}

std::shared_ptr<warping_t> warpable_t::make_warping()
{
    if (std::shared_ptr<warping_t> kept = record_.lock())
        return kept;
    auto made = std::make_shared<warping_t>(static_cast<const warp_locate_t&>(*this), target_, warping_);
    record_ = made;
    if (warping_) {
        auto& anchors = warping_->anchors;
        if (!anchors.empty() && anchors.back().expired())
            anchors.back() = made;
        else
            anchors.push_back(made);
    }
    return made;
}

} // namespace orvane::battle::logic
