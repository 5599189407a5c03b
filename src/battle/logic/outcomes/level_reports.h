#pragma once
// What a level or experience change shows: the level lines (up, down, skills learned) with the
// learned-skill effects, as suborders of the running action or as whole orders of the turn, and
// the experience line of a gain.
#include "battle/logic/orders/order_makers.h"
#include "battle/presentation/presentation_records.h"
#include "battle/stratum/grid.h"
#include "data/record/level_record.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orvane::battle {
namespace act {
class action_t;
}
namespace unit {
class unit_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

struct level_messages_t {
    std::vector<string_t> messages;
    // The boxes of the units that learned a skill, by unit id.
    std::map<std::int32_t, cell_area_t> learned_areas;
};

// `before` is the level before the change; a companion's learned-skill effect is placed at the
// reference cell when one is given.
level_messages_t level_messages(const unit::unit_t& unit, const data::level_result_t& result, std::int32_t before,
                                std::optional<stratum::cell_pos> reference);

// Suborders of the action; nothing for result 0.
void show_level_result(act::action_t& action, const unit::unit_t& unit, const unit::unit_t* other,
                       const data::level_result_t& result, std::int32_t before, bool first,
                       std::optional<stratum::cell_pos> reference);
// Whole orders for the turn; nothing for result 0.
void push_level_result(order_list_t& orders, const unit::unit_t& unit, const unit::unit_t* acting,
                       const data::level_result_t& result, const unit::unit_t* other, std::int32_t before,
                       bool first);
// The experience line: text 231 naming the defeated unit when the player gains, else text 33.
void show_experience_gain(act::action_t& action, const unit::unit_t& gainer, const unit::unit_t& other,
                          std::int32_t amount);

} // namespace orvane::battle::logic
