#pragma once
// Captures: a capture row (kind 11) tries to make a living enemy a companion of the party; the
// resolver's automatic capture takes a defeated enemy by chance after an attack. A capture
// registers the kind among the party's valets and may unlock abilities of the summon index.
#include "battle/logic/actions/action.h"
#include "battle/logic/effects/support/hit_tests.h"

#include <cstdint>
#include <functional>

namespace orvane::info {
struct captureinf_t;
}

namespace orvane::battle::logic {

// What a capture makes of a target: the kind it becomes, its capture row and its unit row.
struct capture_form_t {
    std::int32_t unit_id = 0;
    const info::captureinf_t* capture = nullptr;
    const info::unitinf_t* row = nullptr;
};
// Empty for a unit inert by its row; a party unit's own kind without a capture row; an enemy's
// kind by the capture table (empty without a row).
capture_form_t capture_form(const unit::unit_t& target);

// Results of the capture test.
namespace capture_result {
inline constexpr std::int32_t captured = 0;
inline constexpr std::int32_t failed_in_pinch = 1;
inline constexpr std::int32_t not_capturable = -1;
inline constexpr std::int32_t failed = -2;
inline constexpr std::int32_t disabled = -4;
} // namespace capture_result

// The chance to capture the target at its `count`-th attempt. None installed: 0, so that only
// a full count captures.
using capture_chance_t = std::function<double(const unit::unit_t& target, std::int32_t count)>;
void install_capture_chance(capture_chance_t chance);

// The capture verdict for the target, stored in `memo` once a roll or a sure answer was made.
std::int32_t capture_test(hit_memo_t& memo, const unit_state_t& target, const capture_form_t& form,
                          const action_t& action);

// Takes the hold off the unit (the holder of a hug) and logs the change of its conditions with
// `change_kind`. False for no unit.
bool release_hold(act::action_t& order, unit::unit_t* unit, std::int32_t change_kind);
// The hold of the hug the unit is in: its holder's, else its own when it holds a unit.
void release_hug_of(act::action_t& order, unit::unit_t& unit, std::int32_t change_kind);

class capture_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Made by the resolver after an attack; `sure` decides an overkill without a draw.
class auto_capture_t final : public action_t {
public:
    auto_capture_t(const action_context_t& context, const info::skillinf_t& row, bool sure);

    bool run(act::subject_t& subject, unit_state_t& target) override;

    bool sure;
};

} // namespace orvane::battle::logic
