#include "battle/logic/candidates/row_judging.h"

#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>

namespace orvane::battle::logic {

std::int32_t judge_cached(unit::unit_t& user, const std::shared_ptr<unit::unit_t>& candidate,
                          const info::skillinf_t& row, judge_memo_t& memo, const row_evaluator_t& evaluator,
                          std::int32_t extra)
{
    if (!candidate
        || !info::flags_match(row.target_mask, std::uint8_t(candidate->side_flags),
                              std::uint8_t(candidate->side_flags >> 8)))
        return judgement::not_concerned;
    if (const auto found = memo.find(candidate.get()); found != memo.end())
        return found->second;
    const std::int32_t answer = evaluator(user, *candidate, row, extra);
    memo.emplace(candidate.get(), answer);
    return answer;
}

bool judge_options(unit::unit_t& user, std::vector<judge_option_t>& options, const info::skillinf_t& row,
                   judge_memo_t& memo, const row_evaluator_t& evaluator, std::set<std::int32_t>* held_facings,
                   bool player_first)
{
    const std::int32_t saved_facing = user.dir;
    bool concerned = false;
    for (judge_option_t& option : options) {
        user.dir = option.facing;
        std::vector<std::shared_ptr<unit::unit_t>> ordered;
        const auto* candidates = &option.candidates;
        if (player_first && option.candidates.size() >= 2) {
            ordered = option.candidates;
            std::stable_partition(ordered.begin(), ordered.end(), [](const std::shared_ptr<unit::unit_t>& candidate) {
                return candidate && (candidate->side_flags & unit::side_player);
            });
            candidates = &ordered;
        }
        std::int32_t extra = 0;
        for (const std::shared_ptr<unit::unit_t>& candidate : *candidates) {
            const std::int32_t answer = judge_cached(user, candidate, row, memo, evaluator, extra);
            if (answer == judgement::not_concerned)
                continue;
            std::int32_t decision = 2;
            if (answer == judgement::use) {
                ++option.use_count;
                decision = 1;
            } else if (answer == judgement::hold_back && held_facings) {
                held_facings->insert(option.facing);
            }
            concerned = true;
            if (extra == 0)
                extra = decision;
        }
    }
    user.dir = saved_facing;
    return concerned;
}

bool judge_and_apply(unit::unit_t& user, judged_candidate_t& candidate, const info::skillinf_t& row,
                     judge_memo_t& memo, const row_evaluator_t& evaluator, std::set<std::int32_t>* held_facings)
{
    switch (judge_cached(user, candidate.unit, row, memo, evaluator, 0)) {
    case judgement::use:
        candidate.positive = true;
        return true;
    case judgement::hold_back:
        if (held_facings && user.dir >= 0 && user.dir <= 7)
            held_facings->insert(user.dir);
        return true;
    case judgement::not_concerned:
        return false;
    default:
        return true;
    }
}

} // namespace orvane::battle::logic
