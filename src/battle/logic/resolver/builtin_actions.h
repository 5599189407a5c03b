#pragma once
// The actions the resolver adds on its own, with no row of the skill behind them: the follow-up
// conditions of an attack (kind 28), the reactions to special conditions (60), the conditions
// after a hug (64) and the capture of a defeated enemy (74). Their rows are built once per
// process.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::logic {

namespace builtin_kind {
inline constexpr std::int32_t inflict = 28;
inline constexpr std::int32_t bad_condition = 60;
inline constexpr std::int32_t hug_condition = 64;
inline constexpr std::int32_t auto_capture = 74;
} // namespace builtin_kind

// The built-in row of the kind: its values and reals unset, byte 0x54 with 0x20 (the target
// may turn the effect back).
const info::skillinf_t& builtin_row(std::int32_t kind);

// `row` is the built-in row, or a skill row of kind 28 through the factory.
std::unique_ptr<action_t> make_inflict(const action_context_t& context, const info::skillinf_t& row);
std::unique_ptr<action_t> make_bad_condition(const action_context_t& context);
std::unique_ptr<action_t> make_hug_condition(const action_context_t& context);
// `sure`: the skill attacks and the acting unit is the player's.
std::unique_ptr<action_t> make_auto_capture(const action_context_t& context, bool sure);

} // namespace orvane::battle::logic
