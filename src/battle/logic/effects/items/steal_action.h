#pragma once
// The steal (kind 37): an item moves from the party to a foe, from a foe to the party, or
// between foes. A foe makes off with what it took; the party's list is never left holding less
// because the receiving side refused the loot.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::unit {
class enemy_unit_t;
}

namespace orvane::battle::logic {

// The user may rob the target: neither inert nor a companion, a user other than the player, a
// foe user with empty hands (or a leader's bit), a party user with room in the party's list.
bool steal_possible(const unit::unit_t& user, const unit::unit_t& target);
// The target holds something the user's row may take; a picky thief's first theft from a foe
// always finds something.
bool steal_has_loot(const unit::unit_t& target, const info::unitinf_t& user_row);

class steal_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    bool steal_from_party(unit_state_t& target);
    bool steal_from_unit(unit_state_t& target, unit::enemy_unit_t& victim);
    // Credits a loot to the acting unit; false when it is not taken.
    bool give_loot(unit_state_t& target, data::item_t item, std::int32_t text);
    // What a party thief may take from a foe, by its kind and by the room of the party's list.
    bool party_accepts(const data::item_t& loot) const;
    data::item_t generated_loot();
    void refresh_player_aura(unit::unit_t& player);
};

// The AI's judgement of a kind-37 row: 0 use; else 2 for a leader's bit in mode 1, 1 otherwise.
std::int32_t judge_steal(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                         std::int32_t mode);

} // namespace orvane::battle::logic
