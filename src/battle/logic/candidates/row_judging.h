#pragma once
// How the computer's choice asks a row's evaluator about candidate targets: answers kept per
// unit in a memo, the pass over the candidates of each direction, and one candidate's answer
// turned into its effect.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Answers of a row evaluator.
namespace judgement {
inline constexpr std::int32_t use = 0;
inline constexpr std::int32_t hold_back = 1;
inline constexpr std::int32_t no_gain = 2;
inline constexpr std::int32_t not_concerned = 3;
} // namespace judgement

// `extra`: the decision already taken for an earlier candidate of the same direction (0 none,
// 1 use, 2 hold back or nothing to gain).
using row_evaluator_t = std::function<std::int32_t(unit::unit_t& user, const unit::unit_t& candidate,
                                                   const info::skillinf_t& row, std::int32_t extra)>;
// One skill row's answers, by candidate unit.
using judge_memo_t = std::map<const unit::unit_t*, std::int32_t>;

// A direction in which the skill could be used.
struct judge_option_t {
    std::int32_t facing = 0;
    std::int32_t use_count = 0;
    std::vector<std::shared_ptr<unit::unit_t>> candidates;
};

struct judged_candidate_t {
    std::shared_ptr<unit::unit_t> unit;
    bool positive = false;
};

// Not concerned without a unit or when the row's target flags refuse the unit's side bytes;
// else the memo's answer, made by the evaluator the first time.
std::int32_t judge_cached(unit::unit_t& user, const std::shared_ptr<unit::unit_t>& candidate,
                          const info::skillinf_t& row, judge_memo_t& memo, const row_evaluator_t& evaluator,
                          std::int32_t extra);

// Each option with the user turned to its facing (restored after); the first concerned
// candidate of a direction decides for the others. Answers whether any candidate was concerned.
bool judge_options(unit::unit_t& user, std::vector<judge_option_t>& options, const info::skillinf_t& row,
                   judge_memo_t& memo, const row_evaluator_t& evaluator, std::set<std::int32_t>* held_facings,
                   bool player_first);

bool judge_and_apply(unit::unit_t& user, judged_candidate_t& candidate, const info::skillinf_t& row,
                     judge_memo_t& memo, const row_evaluator_t& evaluator, std::set<std::int32_t>* held_facings);

} // namespace orvane::battle::logic
