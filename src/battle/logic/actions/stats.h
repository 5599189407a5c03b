#pragma once
// Unit and party values by stat code, as effect rows name them, and the recorder of their
// changes on the order's subjects. HP that falls below 1 stays at 1 when a passive keeps the
// unit alive (the survival rule).
#include <cstdint>
#include <functional>
#include <optional>

namespace orvane::battle::act {
class unit_t;
class subject_t;
} // namespace orvane::battle::act

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

class unit_state_t;

namespace stat {
enum code_t : std::int32_t {
    first_parameter = 1, // 1-4: the snapshot's parameters, base plus bonuses
    reference_max_hp = 5,
    snapshot_max_hp = 6,
    sp_max = 7,
    satiety_max = 8,
    deviltry_cap = 9,
    hp = 10,
    sp = 11,
    satiety = 12,
    deviltry = 13,
    other_offset = 13, // 14-26: the other state's value of code - 13
    fallback = 27,
    level = 28,
    // Written by set_stat.
    set_hp = 23,
    set_sp = 24,
    set_satiety = 25,
    set_deviltry = 26,
};
} // namespace stat

double get_stat(const unit_state_t& state, const unit_state_t& other, std::int32_t code, double fallback);
// Changes nothing for other codes, nor for units the code does not reach; a NaN changes nothing.
void set_stat(unit_state_t& state, std::int32_t code, double value);
// Code 27 reads the maximum of the sub-code's value; other codes as get_stat of the state.
double get_stat_or_party(const unit_state_t& state, std::int32_t code, std::int32_t sub_code, double fallback);

// The kind-150 hit support: the value of the unit's passive that fires, or none. The rules'
// `survival_support` answers unless another test is installed (tests); null installs none.
using survival_support_test_t = std::function<std::optional<double>(const unit::unit_t&)>;
void install_survival_support(survival_support_test_t test);

struct survival_t {
    double hp;
    bool survived;
};
// HP going from `before` (at least 1) to `after` (below 1) becomes 1 when the unit has passive
// kind 155 or its kind-150 support fires (asked once per snapshot). A survival by the support
// raises the view's largest endured amount to the support's value.
survival_t apply_survival_rule(unit_state_t& state, act::unit_t* view, double before, double after);

// The change of a value by `change` to `value`: HP (code 23) on the view's HP record, the party
// values (24-26) on the subject's party record. `show` marks a survival as shown.
void record_stat_change(act::subject_t& subject, unit_state_t& state, std::int32_t code, double value, double change,
                        bool show = false);
// The same from a start value of the caller's (a change cut at a bound starts elsewhere than
// value - change).
void record_stat_change_from(act::subject_t& subject, unit_state_t& state, std::int32_t code, double start,
                             double value, double change);
// Code 23 alone, on any unit view (the acting unit's too).
void record_hp_change(act::unit_t& view, unit_state_t& state, double change);

} // namespace orvane::battle::logic
