#include "battle/logic/actions/stats.h"

#include "battle/act/playback/views.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/party_gauges.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::battle::logic {

namespace {

survival_support_test_t& installed_survival_support()
{
    static survival_support_test_t test = survival_support;
    return test;
}

bool has_player_bit(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_player;
}

bool has_player_unit(const unit::unit_t& unit)
{
    return unit.system && get_player_unit(*unit.system);
}

// Party values are stored whole; what no int holds is clamped.
std::int32_t stored_int(double value)
{
    return std::int32_t(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

double parameter(const unit_state_t& state, std::int32_t index)
{
    return state.base_params[index] + state.param_modifiers[index] + state.param_record[index];
}

// The kind-150 support, asked once per snapshot.
const unit_state_t::survival_cache_t& support_of(unit_state_t& state)
{
    unit_state_t::survival_cache_t& cache = state.survival_cache;
    if (cache.mark == 0) {
        const std::optional<double> value = installed_survival_support() ? installed_survival_support()(*state.unit) : std::nullopt;
        cache.survives = value.has_value();
        cache.value = value.value_or(std::nan(""));
        cache.mark = 1;
    }
    return cache;
}

void record_hp(act::unit_t& view, unit_state_t& state, double start, double value, double change, bool show)
{
    const survival_t kept = apply_survival_rule(state, &view, start, value);
    view.record_hp_change(start, kept.hp, state.max_hp, change, state.unit->pinch_flag());
    if (kept.hp < 1.0) {
        view.dead = true;
        // The fall is this unit's defeat, reported after the action, unless an effect already
        // gave it another defeat state.
        if (view.doa == 0)
            view.doa = 1;
    }
    if (kept.survived && show)
        view.hp->endured = true;
}

void record_party(act::subject_t& subject, act::party_change_t::resource_t resource, double start, double value,
                  double change, double maximum)
{
    if (!subject.change)
        subject.change = std::make_unique<act::party_change_t>();
    subject.change->record(resource, start, value, maximum, change);
}

} // namespace

double get_stat(const unit_state_t& state, const unit_state_t& other, std::int32_t code, double fallback)
{
    const unit::unit_t& unit = *state.unit;
    if (code >= stat::first_parameter && code < stat::first_parameter + 4)
        return parameter(state, code - stat::first_parameter);
    switch (code) {
    case stat::reference_max_hp:
        return unit.natural_max_hp();
    case stat::snapshot_max_hp:
        return state.max_hp;
    case stat::sp_max:
        return data::party_sp_max();
    case stat::satiety_max:
        return data::party_satiety_max();
    case stat::deviltry_cap:
        return has_player_unit(unit) ? unit::gauge_maxima(unit).deviltry : 0.0;
    case stat::hp:
        return state.current_hp();
    case stat::sp:
        return data::party_sp();
    case stat::satiety:
        return data::party_satiety();
    case stat::deviltry:
        return has_player_unit(unit) ? unit::party_gauge_of() : 0.0;
    case stat::fallback:
        return fallback;
    case stat::level:
        return unit.level();
    default:
        break;
    }
    if (code > stat::other_offset && code <= 2 * stat::other_offset)
        return get_stat(other, other, code - stat::other_offset, fallback);
    return fallback;
}

void set_stat(unit_state_t& state, std::int32_t code, double value)
{
    if (!is_set(value))
        return;
    const unit::unit_t& unit = *state.unit;
    switch (code) {
    case stat::set_hp:
        state.set_hp(apply_survival_rule(state, nullptr, state.current_hp(), value).hp);
        break;
    case stat::set_sp:
        if (has_player_bit(unit))
            data::set_sp(stored_int(value));
        break;
    case stat::set_satiety:
        if (unit.side_flags & (unit::side_player | unit::side_companion))
            data::set_satiety(stored_int(value));
        break;
    case stat::set_deviltry:
        if (has_player_bit(unit))
            data::set_float_gauge(float(value));
        break;
    default:
        break;
    }
}

double get_stat_or_party(const unit_state_t& state, std::int32_t code, std::int32_t sub_code, double fallback)
{
    if (code != stat::fallback)
        return get_stat(state, state, code, fallback);
    if (sub_code == stat::set_hp)
        return state.max_hp;
    if (!has_player_bit(*state.unit))
        return fallback;
    switch (sub_code) {
    case stat::set_sp:
        return data::party_sp_max();
    case stat::set_satiety:
        return data::party_satiety_max();
    case stat::set_deviltry:
        return unit::gauge_maxima(*state.unit).deviltry;
    default:
        return fallback;
    }
}

void install_survival_support(survival_support_test_t test)
{
    installed_survival_support() = std::move(test);
}

survival_t apply_survival_rule(unit_state_t& state, act::unit_t* view, double before, double after)
{
    if (!(before >= 1.0 && after < 1.0))
        return {after, false};
    if (state.unit->has_passive_kind(passive::survival))
        return {1.0, true};
    const unit_state_t::survival_cache_t& support = support_of(state);
    if (!support.survives)
        return {after, false};
    if (view && is_set(support.value))
        view->largest_endured =
            std::max(is_set(view->largest_endured) ? view->largest_endured : 0.0, support.value);
    return {1.0, true};
}

void record_stat_change(act::subject_t& subject, unit_state_t& state, std::int32_t code, double value, double change,
                        bool show)
{
    if (code == stat::set_hp)
        record_hp(subject, state, value - change, value, change, show);
    else
        record_stat_change_from(subject, state, code, value - change, value, change);
}

void record_stat_change_from(act::subject_t& subject, unit_state_t& state, std::int32_t code, double start,
                             double value, double change)
{
    const unit::unit_t& unit = *state.unit;
    switch (code) {
    case stat::set_hp:
        record_hp(subject, state, start, value, change, false);
        return;
    case stat::set_sp:
        record_party(subject, act::party_change_t::sp, start, value, change, data::party_sp_max());
        return;
    case stat::set_satiety:
        record_party(subject, act::party_change_t::satiety, start, value, change, data::party_satiety_max());
        return;
    case stat::set_deviltry:
        record_party(subject, act::party_change_t::deviltry, start, value, change,
                     has_player_unit(unit) ? unit::gauge_maxima(unit).deviltry : 0.0);
        return;
    default:
        return;
    }
}

void record_hp_change(act::unit_t& view, unit_state_t& state, double change)
{
    const double value = state.unit->get_hp();
    record_hp(view, state, value - change, value, change, false);
}

} // namespace orvane::battle::logic
