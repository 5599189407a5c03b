#pragma once
// The presentation of an outcome's consequences (`condition_transitions.h`). The order form
// appends whole orders to a turn's order list: with an acting unit in the pair form of the
// acting unit and the unit whose conditions changed, without one in that unit's subject form.
// The suborder form appends suborders to the action being presented.
#include "battle/act/action/action.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/outcomes/condition_transitions.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::logic {

// The aura kinds of an outcome: the look's and the on-object state's.
inline constexpr std::int32_t look_aura_kind = 5;
inline constexpr std::int32_t on_object_aura_kind = 2;
// Seconds a companion taken out fades before its actor goes.
inline constexpr double companion_fade = 0.5;

// What the order form borrows for one outcome.
struct order_outcome_t {
    order_list_t& orders;
    unit::unit_t& unit;            // the unit whose conditions changed
    const unit::unit_t* acting;    // may be null
};

// A log line; a hostile unit's paired line caused by a party unit keeps beside the chains.
void push_outcome_text(const order_outcome_t& outcome, const string_t& message, bool paired);
// The HP, the new look, the aura and, for the player, the satiety gauge.
void push_outcome_footer(const order_outcome_t& outcome, std::int32_t kind, float scale, bool hiding, bool quiet,
                         std::int32_t marker, const act::footer_value_t& footer);
// An NPC's cell reactions run first; a released unit is put down.
void push_outcome_hug(const order_outcome_t& outcome, unit::unit_t& held, bool released);
void push_outcome_aura(const order_outcome_t& outcome, bool on);
// The companion taken out leaves; its successor's presentation handle is let go.
void push_outcome_companion(const order_outcome_t& outcome, std::shared_ptr<void>&& handle,
                            std::shared_ptr<unit::bogey_unit_t>&& removed);
// The level change and its line (also an empty one).
void push_outcome_level(const order_outcome_t& outcome, std::int32_t levels, const string_t& message);

// What the suborder form borrows for one outcome.
struct action_outcome_t {
    act::action_t& action;
    unit::unit_t& unit;
    CL_TIMING default_timing;
};

// The line at the mark its timing names (`timing` 0 takes the default); timing 5 shows none.
void show_outcome_text(const action_outcome_t& outcome, const string_t& message, CL_TIMING timing);
void show_outcome_footer(const action_outcome_t& outcome, std::int32_t kind, float scale, bool hiding,
                         std::int32_t marker, const act::footer_value_t& footer);
// The held unit's cell reactions wait for the end of the action; a released unit is put down
// and the action's views of it end where it stands now; a hug that began turns the action's warp
// off.
void show_outcome_hug(const action_outcome_t& outcome, unit::unit_t& held, bool released);

// The log line of marker flags newly set: text 89 for bit 3, else text 87 for bit 1.
void marker_gain_message(std::uint8_t new_flags, std::uint8_t old_flags,
                         const std::function<void(const string_t& message)>& callback);

} // namespace orvane::battle::logic
