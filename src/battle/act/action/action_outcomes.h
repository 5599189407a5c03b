#pragma once
// Who an action hit, who spoke instead, and whose defeat or collision it logs.
#include "battle/act/action/action.h"

#include <set>

namespace orvane::battle::act {

// Calls `visit` with every crash-record holder of a target: its own, then each pile-up's two
// along its pile-up list.
template <typename Visit>
void for_each_crash_holder(const subject_t& subject, Visit&& visit)
{
    visit(subject.link);
    for (const pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get()) {
        visit(pileup->link);
        visit(pileup->second_crash);
    }
}

// Gathers the unit ids of the crash records it is given.
struct collect_crash_key {
    std::set<std::int32_t>& keys;

    void operator()(const std::unique_ptr<crash_t>& holder) const;
};

// Gives an outcome to each unit a collision defeated that has none yet.
struct add_reaction {
    std::set<std::int32_t>& logged;
    action_t& action;

    void operator()(const std::unique_ptr<crash_t>& holder) const;
};

// The hit list (hit at level 2 or more and not captured) and the voiced list (the others with
// a voice owner).
void sort_subjects(action_t& action);

// One outcome for each defeated or removed target, each unit a collision defeated, and the
// acting unit when it was defeated.
void make_outcomes(action_t& action);

} // namespace orvane::battle::act
