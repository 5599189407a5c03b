#pragma once
// How the resolver reports the units an action defeated or took off the field: the defeat code,
// the dead list and the outcomes of the player, a companion and any other unit. The outcomes
// belong to the progression-and-defeat rules; until they install theirs, the seams do nothing.
#include "battle/logic/resolver/resolver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::act {
class subject_t;
class unit_t;
}

namespace orvane::battle::logic {

// The resolver's handling of a unit that leaves in its resolution: (order, the unit's record, its
// defeat value, its defeat reason, the acting unit or null, the unit, a special defeat, the unit
// responsible for the defeat or empty) -> whether it was reported.
using death_handler_t = std::function<bool(act::action_t& order, act::unit_t& record, std::int32_t doa,
                                           std::int32_t dead_reason, unit::unit_t* acting,
                                           const std::shared_ptr<unit::unit_t>& dying, bool special,
                                           const std::shared_ptr<unit::unit_t>& killer)>;

// The defeat outcomes the resolver calls; an empty member does nothing.
struct defeat_outcomes_t {
    std::function<void(act::action_t& order, unit::unit_t& player, unit::unit_t& user, std::int32_t code)>
        record_player_defeat;
    std::function<void(act::action_t& order, unit::unit_t& companion)> remember_fallen_unit;
    std::function<void(act::action_t& order, unit::unit_t& user, unit::unit_t& defeated,
                       const info::skillinf_t& row, std::int32_t code, const ai_context_t* ai_context)>
        show_unit_defeated;
    // A unit taken off the field without a defeat: an enemy's rewards (with the subject's removal
    // mode), a companion leaving.
    std::function<void(act::action_t& order, unit::unit_t& user, unit::unit_t& enemy, std::int32_t mode)>
        show_defeat_rewards;
    std::function<void(unit::unit_t& companion)> deactivate_companion;
    std::function<void(act::action_t& order, unit::unit_t& unit)> discard_npc_unhide;
    // The enemy side leaving with its last leader, each of its units handed to the handler.
    std::function<void(act::action_t& order, unit::unit_t& user, const death_handler_t& on_death)>
        emit_dead_to_hide_like_so;
    std::function<void(act::action_t& order, unit::unit_t& companion)> emit_show_dark_so;
};

// The installed outcomes (all empty until the owner installs them; tests install recorders).
defeat_outcomes_t& defeat_outcomes();

namespace defeat_code {
inline constexpr std::int32_t plain = 0;
inline constexpr std::int32_t by_unit = 2;
inline constexpr std::int32_t special = 5;
inline constexpr std::int32_t unset_value = 6;
} // namespace defeat_code

// The defeats of one resolution.
class defeat_reporter_t {
public:
    defeat_reporter_t(act::action_t& order, const info::skillinf_t& basic, const ai_context_t* ai_context)
        : order_(order), basic_(basic), ai_context_(ai_context)
    {
    }

    // Nothing for a defeat value of 0; else the view's code, the unit on the dead list and out
    // of the unit map, and, the first time for this order, its outcome. `by` is the unit the
    // defeat is reported against (the user, or the unit responsible for the user's defeat).
    // True when reported.
    bool report(act::unit_t& view, unit::unit_t& by, const std::shared_ptr<unit::unit_t>& defeated, bool special,
                bool by_unit);
    // The units pushed along the subject's pile-up that are still in the unit map, each reported
    // with the defeat its crashes left (no unit is named the cause: code 6, 5 or 0).
    void report_pile_up(const act::subject_t& subject, unit::unit_t& by, bool special);
    // A unit taken off the field by `user` without a defeat (its removal mode above 0).
    void remove(const std::shared_ptr<unit::unit_t>& unit, unit::unit_t& user, std::int32_t mode);

    bool hiding_marked() const { return hiding_; }
    const std::vector<std::shared_ptr<unit::unit_t>>& dead() const { return dead_; }

private:
    act::action_t& order_;
    const info::skillinf_t& basic_;
    const ai_context_t* ai_context_;
    std::vector<std::shared_ptr<unit::unit_t>> dead_;
    std::set<std::int32_t> outcomes_run_;
    bool hiding_ = false;
};

// The code of a defeat: 6 for the unset value, 5 for a special defeat (the caller's flag, the
// user's kind byte 69 bit 6 or skill 0x1000002B), 2 by a unit, else 0.
std::int32_t defeat_code_for(std::int32_t defeat_value, const unit::unit_t& user, const info::skillinf_t& basic,
                             bool special, bool by_unit);

} // namespace orvane::battle::logic
