#pragma once
// The one routine through which every unit action of the dungeon becomes game-state changes and
// presentation orders: the player's command, a companion's or an enemy's action, an item use and
// a scripted command. One call resolves one action completely; nothing is shown while it runs.
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/follow_up.h"
#include "battle/logic/commands/turn_command.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
class action_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// What the unit control hands the resolver about its choice; the unit control owns the rest.
struct ai_context_t {
    std::weak_ptr<unit::unit_t> target;
};

namespace resolve_option {
inline constexpr std::uint8_t announce = 0x01;
inline constexpr std::uint8_t with_costs = 0x02;
inline constexpr std::uint8_t no_costs = 0x04; // together with `announce`
} // namespace resolve_option

namespace resolve_result {
inline constexpr std::int32_t nothing = 0;
inline constexpr std::int32_t done = 1;
inline constexpr std::int32_t step_requested = 2;
} // namespace resolve_result

// `targeting_mode` 1: the action goes ahead without a target. `list_a_mode` / `list_b_mode`:
// 0 the user's kind-116 (kind-130) passives when it has any, 1 always, other never. The action
// order is handed out through `order_out` as soon as it is made; it joins `orders` only when
// the action was carried out. Null pointers skip their steps.
std::int32_t resolve_action(order_list_t& orders, std::shared_ptr<act::action_t>& order_out, unit::unit_t& user,
                            bool show, turn_command_t& command, const action_flags_t* random_flags,
                            std::int32_t targeting_mode, std::int32_t user_view_mode, std::int32_t* io_result,
                            const std::uint8_t* option_bits, follow_up_holder_t* follow_up_sink,
                            const std::vector<std::shared_ptr<unit::unit_t>>* preset_targets,
                            const std::shared_ptr<ai_context_t>* ai_context, std::int32_t list_a_mode,
                            std::int32_t list_b_mode);

} // namespace orvane::battle::logic
