#pragma once
// Which units take part in a pass of the turn step and in which order they are tried.
#include "battle/turn/step/turn_rules.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle {

using unit_list_t = std::vector<std::weak_ptr<unit::unit_t>>;

// The target-list filter: inert races never; a unit outside the player's party that acted or
// passed in a step without a command, or that is done for the turn as a foe; a non-companion
// whose controller mark is negative; a unit that already acted in this step.
bool may_act_in_pass(bool skip_command, const std::set<std::int32_t>& acted, unit::unit_t& unit);

// The extra phases' collection test: a permanent extra action takes part; a temporary one is
// deferred (appended to `deferred`); none does not.
bool split_extra_action(unit_list_t& deferred, const std::shared_ptr<unit::unit_t>& unit);

// The companions' pass order: live before expired; for two companions, those on the acting
// unit's cell or on a tracked unit's cell first, then by the valet order table (unflagged first,
// then the smaller order). Not a strict weak order: sort only with `sort_pass_list`.
class valet_pass_less {
public:
    valet_pass_less(system_t& system, unit::unit_t& acting);
    bool operator()(const std::weak_ptr<unit::unit_t>& a, const std::weak_ptr<unit::unit_t>& b);
    // Live units, without locking them for every comparison.
    bool operator()(const std::shared_ptr<unit::unit_t>& a, const std::shared_ptr<unit::unit_t>& b);

private:
    bool less(unit::unit_t* a, unit::unit_t* b);
    bool cell_key(unit::unit_t& unit);

    system_t& system_;
    unit::unit_t& acting_;
    std::map<const unit::unit_t*, bool> keys_;
};

// The enemies' pass order: live before expired, foe bit 0 first among foes, smaller rows first;
// touching units by contact with the acting unit in its room, or along their common facing in
// corridors; one-cell units by distance to the acting unit, then to the tracked units. Not a
// strict weak order: sort only with `sort_pass_list`.
class enemy_pass_less {
public:
    enemy_pass_less(system_t& system, unit::unit_t& acting);
    bool operator()(const std::weak_ptr<unit::unit_t>& a, const std::weak_ptr<unit::unit_t>& b);
    bool operator()(const std::shared_ptr<unit::unit_t>& a, const std::shared_ptr<unit::unit_t>& b);

    // Sorts live units exactly as `sort_pass_list` with this order would, in n log n, when for
    // these units the order is a strict weak order by each unit's key (foe bit 0 where every unit
    // is a foe, size, then for one-cell units the distance to the acting unit and to the tracked
    // units): no touching pair is ordered otherwise by contact or by corridor. Answers false and
    // leaves the list as it was when it is not (enemy_pass_keys.cpp).
    bool sort_by_keys(std::vector<std::shared_ptr<unit::unit_t>>& list);

private:
    struct keyed_unit_t;
    keyed_unit_t key_of(unit::unit_t& unit);
    bool less(unit::unit_t* a, unit::unit_t* b);
    std::int32_t room_of(const unit::unit_t& unit) const;
    std::int32_t contact_rank(unit::unit_t& unit);
    bool by_distance(unit::unit_t& a, unit::unit_t& b);

    system_t& system_;
    unit::unit_t& acting_;
    std::int32_t acting_room_;
    std::map<const unit::unit_t*, std::int32_t> ranks_;
};

// An insertion sort: defined and deterministic for any comparison, which the two orders above
// need (a standard sort with them could read outside the list). Stable: with a strict weak order
// it gives what `std::stable_sort` gives.
template <typename Item, typename Less>
void sort_pass_list(std::vector<Item>& list, Less&& less)
{
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0 && less(list[j], list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
}

} // namespace orvane::battle
