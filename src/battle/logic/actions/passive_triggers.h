#pragma once
// Which passive rows of a kind fire for a unit now: one trigger roll per row on its key's
// stream, scaled by the pinch, crowd and system factors, the fired rows shuffled; and the test
// that hands the fired rows with their skills to a predicate (the hit support's queueing).
#include "battle/logic/commands/passive_filters.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

// The trigger check of one passive row for one unit.
class usage_check_t {
public:
    enum state_t : std::int32_t { not_fired = 0, may_fire = 1, fired = 2 };

    // Draws the roll from the key's stream.
    usage_check_t(const system_t& system, const unit::unit_t& unit, std::int32_t key,
                  const std::array<std::int32_t, 3>& percentages, double rate);

    state_t state() const { return state_; }
    double roll() const { return roll_; }
    // The rate with every factor settled: each percentage / 100 while its condition holds (the
    // unit in a pinch, a crowd about it, the system's condition word set), else 1.
    double final_rate();

private:
    double factor(std::size_t condition) const;
    bool condition_holds(std::size_t condition) const;

    const system_t& system_;
    const unit::unit_t& unit_;
    std::array<std::int32_t, 3> percentages_;
    double roll_;
    double rate_;
    state_t state_ = not_fired;
    std::array<std::int32_t, 3> conditions_{}; // 0 unknown, 1 factor 1, 2 the percentage
    double final_rate_;
};

// The skill a row is bound to: 0 for a row that applies to every skill.
std::int32_t passive_key(const info::passiveinf_t& row);
// The race the predicates are told: 10 and 20 swapped, anything else 0.
std::int32_t swapped_race(const unit::unit_t& unit);
// Whether allied units crowd the unit (within 3 king's steps: a flagged one, or three).
bool crowded(const system_t& system, const unit::unit_t& unit);

using passive_rate_t = std::function<double(const info::passiveinf_t&)>;
// The unit's fired rows of the kind, in an order drawn from the key-0 stream.
std::vector<const info::passiveinf_t*> filter_passives(const unit::unit_t& unit, std::int32_t kind,
                                                        const passive_rate_t& rate);
// The same with the row's own rate (its first real).
std::vector<const info::passiveinf_t*> passive_rows_of_kind(const unit::unit_t& unit, std::int32_t kind);

using passive_predicate_t = std::function<bool(std::int32_t race, const info::passiveinf_t& row,
                                               const info::skillinf_t& skill, const hit_support_passive_t& request)>;
// True at the first fired row whose skill exists and the predicate accepts.
bool passive_table_test(const unit::unit_t& unit, std::int32_t kind, const passive_predicate_t& predicate,
                        const hit_support_passive_t& request = {});

// The hit support: the first fired row of the kind (147 without one) whose skill exists queues a
// follow-up of the unit with that skill, on the first follow-up queue of the unit's battle, or
// the second for a request flagged so.
bool has_hit_support_passive(unit::unit_t& unit);
bool has_hit_support_passive_for(unit::unit_t& unit, std::int32_t kind, const hit_support_passive_t& request);
// Queues that follow-up for a skill already chosen.
void hit_support_fire(unit::unit_t& unit, std::int32_t race, const info::skillinf_t& skill,
                      const hit_support_passive_t& request);
// The kind-150 support of a unit about to fall: the second real of its first fired row with a
// skill, or none.
std::optional<double> survival_support(const unit::unit_t& unit);

} // namespace orvane::battle::logic
