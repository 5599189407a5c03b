#pragma once
// Candidate lists of the computer's skill choice for the tests: made from ids and weights (with
// their rows), read back as ids.
#include "battle/logic/candidates/passive_candidates.h"
#include "data/tables/lookups.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace orvane::test {

inline std::vector<battle::logic::skill_candidate_t> candidate_list(
    std::initializer_list<std::pair<std::int32_t, float>> keys)
{
    std::vector<battle::logic::skill_candidate_t> list;
    for (const auto& [id, weight] : keys)
        list.push_back({id, weight, false, info::find_skillinf_by_key(id)});
    return list;
}

inline std::vector<std::int32_t> candidate_ids(const std::vector<battle::logic::skill_candidate_t>& list)
{
    std::vector<std::int32_t> ids;
    for (const auto& candidate : list)
        ids.push_back(candidate.skill_id);
    return ids;
}

} // namespace orvane::test
