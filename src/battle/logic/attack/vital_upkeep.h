#pragma once
// A unit's hit points gained and lost once per turn through its passives and conditions and the
// floor objects it stands on: summed per key, written to the battle log one line per kind of
// change and collected, rounded, into the unit's upkeep record. The record is applied to the
// unit afterwards (`vital_change.h`).
#include "battle/logic/commands/turn_step_records.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// Which sources `apply_upkeep` reads.
inline constexpr std::uint32_t upkeep_passives = 0x01;
inline constexpr std::uint32_t upkeep_floor_objects = 0x02;
inline constexpr std::uint32_t upkeep_all = upkeep_passives | upkeep_floor_objects;

// Keys of the gain and loss maps that are no passive ids.
inline constexpr std::int32_t key_own_message = -2;
inline constexpr std::int32_t key_on_object = -3;
inline constexpr std::int32_t key_harmful_object = -4;

// `skip` returns at once (an enemy while the world is stopped), as does a unit no longer on the
// floor (it died earlier in the turn).
void apply_upkeep(unit::unit_t& unit, order_list_t& out, const unit::unit_t* acting, upkeep_t& record,
                  std::uint32_t parts, bool skip);

// Where the reporters write: the unit, its orders, its record and the acting unit.
struct report_context_t {
    unit::unit_t& unit;
    order_list_t& out;
    upkeep_t& record;
    const unit::unit_t* acting;
};

// Nothing unless `amount` is above 0; reported as at least 1, written with every variant line
// of text `text_id` up to the first empty one (0: no line).
void report_gain(report_context_t& context, std::int32_t text_id, double amount);
// Nothing unless `amount` is below 0; reported as at most -1 with the first line of the text.
// The first loss of the record gives its cause.
void report_loss(report_context_t& context, std::int32_t text_id, std::int32_t cause, const std::int32_t cause_point[2],
                 double amount);

} // namespace orvane::battle::logic
