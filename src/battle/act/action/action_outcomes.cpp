#include "battle/act/action/action_outcomes.h"

namespace orvane::battle::act {

void collect_crash_key::operator()(const std::unique_ptr<crash_t>& holder) const
{
    if (holder)
        keys.insert(holder->serial);
}

void add_reaction::operator()(const std::unique_ptr<crash_t>& holder) const
{
    if (!holder || holder->doa == 0 || !logged.insert(holder->serial).second)
        return;
    action.outcomes.push_back({doa_entry_t::from_crash_record(*holder), 0, nullptr});
}

void sort_subjects(action_t& action)
{
    for (subject_t& subject : action.subjects) {
        if (subject.hit_level >= 2 && subject.seize <= 0)
            action.hits.push_back(&subject);
        else if (subject.voice_owner != 0)
            action.voiced.push_back(&subject);
    }
}

void make_outcomes(action_t& action)
{
    action.outcomes.reserve(action.subjects.size() + 1);
    std::set<std::int32_t> crashed;
    for (const subject_t& subject : action.subjects)
        for_each_crash_holder(subject, collect_crash_key{crashed});

    std::set<std::int32_t> logged;
    if (action.user.doa != 0)
        logged.insert(action.user.serial);
    for (const subject_t& subject : action.subjects) {
        if (subject.doa == 0 && subject.removal_mode <= 0)
            continue;
        action.outcomes.push_back(
            {doa_entry_t::from_subject(subject, crashed.count(subject.serial) != 0), subject.removal_mode, nullptr});
        logged.insert(subject.serial);
    }
    for (const subject_t& subject : action.subjects)
        for_each_crash_holder(subject, add_reaction{logged, action});
    if (action.user.doa != 0) {
        action.outcomes.push_back({doa_entry_t::from_user(action.user), action.user.removal_mode, nullptr});
    }
}

} // namespace orvane::battle::act
