#pragma once
// What a change of a unit's condition list means beyond the list: another form, hit points that
// follow a new maximum, a hug that ends, the player's companion exchanged, a level gained, the
// lines that tell which conditions ended. Every consequence is reported through a callback; the
// caller's set decides whether whole orders or suborders of one action come out of it.
#include "battle/act/orders/life_orders.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::unit {
class bogey_unit_t;
class enemy_unit_t;
class unit_t;
} // namespace orvane::battle::unit

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle::logic {

// When a log line of an outcome plays within an action: -4 at once, -3..-1 and 1..3 at the
// action's marks around its default, 4 a frame after the last mark, 5 never; 0 the caller's
// default.
enum CL_TIMING : std::int32_t {
    cl_at_once = -4,
    cl_default = 0,
    cl_after_last = 4,
    cl_never = 5,
};

// The conditions with consequences beyond their own end (hold, disguise and darkness source are
// named in the rule vocabulary).
namespace outcome_id {
inline constexpr std::int32_t relocating = 0x24000006;
inline constexpr std::int32_t transformed = 0x24000011;
inline constexpr std::int32_t hidden_form = 0x24000012;
inline constexpr std::int32_t level_on_end = 0x2400002d;
inline constexpr std::int32_t companion_exchange = 0x24000032;
// Not conditions of their own: in the new list they make a transformation or hiding quiet.
inline constexpr std::int32_t quiet_transformation = 0x24800001;
inline constexpr std::int32_t quiet_hiding = 0x24800002;
} // namespace outcome_id

using condition_ids_t = std::vector<std::int32_t>; // sorted, without duplicates
using condition_skip_t = std::set<std::int32_t>;   // ids whose end is not told

// The nine reports, in the order the transitions name them. Each must be set: an empty one that
// is called throws std::bad_function_call.
struct outcome_callbacks_t {
    // A battle-log line, its timing and the pairing flag.
    std::function<void(const string_t& message, CL_TIMING timing, bool paired)> log;
    // Never called by the transitions.
    std::function<void(bool)> spare;
    // The unit's new look: presentation id, scale, hiding, quiet, marker and footer.
    std::function<void(std::int32_t kind, float scale, bool hiding, bool quiet, std::int32_t marker,
                       const act::footer_value_t& footer)>
        footer;
    // The relocating condition came or went; the argument: present now.
    std::function<void(bool present)> relocation;
    // The unit held in a hug: released (true) or newly held (false).
    std::function<void(unit::unit_t& held, bool released)> hug;
    // The unit's on-object state changed to `on`.
    std::function<void(bool on)> aura;
    // The darkness source ended; true skips the form, companion, relocation and level steps.
    std::function<bool()> darkness;
    // The new companion, its presentation handle and the companion taken out (each may be empty).
    std::function<void(std::shared_ptr<unit::bogey_unit_t>&& added, std::shared_ptr<void>&& handle,
                       std::shared_ptr<unit::bogey_unit_t>&& removed)>
        companion;
    // Levels gained (negative: lost) and the message.
    std::function<void(std::int32_t levels, const string_t& message)> level;
};

// Reports the consequences of the unit's change from `before` to `after`; `variant` picks the
// hug's end message (text 200 + variant).
void compose_outcome_log(unit::unit_t& unit, const condition_ids_t& before, const condition_ids_t& after,
                         const condition_skip_t& skip, std::uint8_t variant, const outcome_callbacks_t& callbacks);

// The message that tells the condition ended ("" for none), with its timing and pairing flag
// (they start as 0 and false).
string_t condition_end_message(const unit::unit_t& unit, std::int32_t condition_id, std::uint8_t variant,
                               CL_TIMING& timing, bool& paired);

// The form an enemy shows in disguise: the kind drawn once from its kind-84 passives.
struct disguise_look_t {
    string_t name;
    std::int32_t marker = 0;
    const info::unitinf_t* row = nullptr;
};
disguise_look_t disguise_look(unit::enemy_unit_t& enemy);

} // namespace orvane::battle::logic
