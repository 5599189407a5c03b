#include "battle/logic/actions/passive_triggers.h"

#include "battle/logic/actions/follow_up_makers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/ranges/target_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/level_record.h"
#include "data/record/random_streams.h"

#include <cmath>
#include <limits>
#include <span>

namespace orvane::battle::logic {

namespace {

enum condition_t : std::size_t { pinch = 0, crowd = 1, system_flag = 2 };

constexpr std::int32_t skill_key_class = 0x13;
constexpr std::int32_t crowd_distance = 3;
constexpr std::int32_t crowd_count = 3;
constexpr std::int32_t crowded_mode = 3;
constexpr std::uint32_t crowd_flag_party = unit::side_player_race_changed | unit::side_valet_race_changed;

double percent(std::int32_t value)
{
    return value / 100.0;
}

} // namespace

usage_check_t::usage_check_t(const system_t& system, const unit::unit_t& unit, std::int32_t key,
                             const std::array<std::int32_t, 3>& percentages, double rate)
    : system_(system), unit_(unit), percentages_(percentages),
      roll_(data::uniform01(data::random_stream_for(key))), rate_(rate),
      final_rate_(std::numeric_limits<double>::quiet_NaN())
{
    if (rate <= 0.0 || !system.passive_use)
        return;
    if (rate >= roll_) {
        state_ = fired;
        return;
    }
    if (rate * percent(percentages[pinch]) * percent(percentages[crowd]) * percent(percentages[system_flag]) < roll_)
        return;
    if (percentages[crowd] == 100 || system.mode_kind == crowded_mode) {
        conditions_[crowd] = percentages[crowd] == 100 ? 1 : 2;
        state_ = final_rate() >= roll_ ? fired : not_fired;
        return;
    }
    for (std::size_t c : {std::size_t(pinch), std::size_t(system_flag)})
        conditions_[c] = percentages[c] == 100 || !condition_holds(c) ? 1 : 2;
    const double hopeful = factor(pinch) * rate * percent(percentages[crowd]) * factor(system_flag);
    state_ = hopeful >= roll_ ? may_fire : not_fired;
}

bool usage_check_t::condition_holds(std::size_t condition) const
{
    switch (condition) {
    case pinch:
        return unit_.is_in_pinch();
    case crowd:
        return system_.mode_kind == crowded_mode || crowded(system_, unit_);
    default:
        return system_.condition_word != 0;
    }
}

double usage_check_t::factor(std::size_t condition) const
{
    return conditions_[condition] == 2 ? percent(percentages_[condition]) : 1.0;
}

double usage_check_t::final_rate()
{
    if (!std::isnan(final_rate_))
        return final_rate_;
    for (std::size_t c = 0; c < conditions_.size(); ++c)
        if (conditions_[c] == 0)
            conditions_[c] = percentages_[c] == 100 || !condition_holds(c) ? 1 : 2;
    final_rate_ = factor(pinch) * rate_ * factor(crowd) * factor(system_flag);
    return final_rate_;
}

std::int32_t passive_key(const info::passiveinf_t& row)
{
    return row.inverted() ? 0 : row.target_id;
}

std::int32_t swapped_race(const unit::unit_t& unit)
{
    const std::int32_t race = unit.race ? unit.race->id : 0;
    return race == 10 ? 20 : race == 20 ? 10 : 0;
}

bool crowded(const system_t& system, const unit::unit_t& unit)
{
    std::int32_t found = 0;
    for (const auto& [id, object] : system.units) {
        auto* other = dynamic_cast<unit::unit_t*>(object.get());
        if (!other || !(other->side_flags & unit::side_foe_bits) || other->is_inert() || is_meddling(*other)
            || stratum::corner_step_distance(other->area, unit.area) > crowd_distance)
            continue;
        if ((other->side_flags & (unit::side_foe_race_changed | crowd_flag_party)) || ++found == crowd_count)
            return true;
    }
    return false;
}

std::vector<const info::passiveinf_t*> filter_passives(const unit::unit_t& unit, std::int32_t kind,
                                                        const passive_rate_t& rate)
{
    std::vector<const info::passiveinf_t*> rows;
    if (!unit.system || !unit.has_passive_kind(kind))
        return rows;
    system_t& system = *unit.system;
    unit.any_passive(kind, [&](const info::passiveinf_t& row) {
        const std::int32_t key = passive_key(row);
        usage_check_t check(system, unit, key, {row.param, row.ivalue[0], row.ivalue[1]}, rate(row));
        if (check.state() == usage_check_t::not_fired || (std::uint32_t(key) >> 24) != skill_key_class)
            return false;
        system.level_passives.refresh(data::player_level_record().level);
        if (!info::map_of_sets_contains(system.level_passives.pairs, unit.race ? unit.race->id : 0, key))
            return false;
        if (check.state() == usage_check_t::fired || check.final_rate() >= check.roll())
            rows.push_back(&row);
        return false;
    });
    if (rows.size() >= 2)
        shuffle_forward(data::random_stream_for(0), std::span(rows));
    return rows;
}

std::vector<const info::passiveinf_t*> passive_rows_of_kind(const unit::unit_t& unit, std::int32_t kind)
{
    return filter_passives(unit, kind, [](const info::passiveinf_t& row) { return double(row.fvalue[0]); });
}

bool passive_table_test(const unit::unit_t& unit, std::int32_t kind, const passive_predicate_t& predicate,
                        const hit_support_passive_t& request)
{
    const std::int32_t race = swapped_race(unit);
    for (const info::passiveinf_t* row : passive_rows_of_kind(unit, kind)) {
        const info::skillinf_t* skill = info::find_skillinf_by_key(passive_key(*row));
        if (skill && predicate(race, *row, *skill, request))
            return true;
    }
    return false;
}

namespace {

queue_hit_support_follow_up_t follow_up_queue_for(unit::unit_t& unit, const hit_support_passive_t& request)
{
    return {&unit.system->follow_up_queues[request.second_queue ? 1 : 0],
            std::static_pointer_cast<unit::unit_t>(unit.weak_from_this().lock())};
}

} // namespace

bool has_hit_support_passive(unit::unit_t& unit)
{
    return has_hit_support_passive_for(unit, passive::hit_support, {});
}

bool has_hit_support_passive_for(unit::unit_t& unit, std::int32_t kind, const hit_support_passive_t& request)
{
    if (!unit.system)
        return false;
    return passive_table_test(unit, kind, follow_up_queue_for(unit, request), request);
}

void hit_support_fire(unit::unit_t& unit, std::int32_t race, const info::skillinf_t& skill,
                      const hit_support_passive_t& request)
{
    if (unit.system)
        follow_up_queue_for(unit, request)(race, info::passiveinf_t{}, skill, request);
}

std::optional<double> survival_support(const unit::unit_t& unit)
{
    hit_support_passive_t record;
    if (!passive_table_test(unit, passive::hit_support_survival, hit_support_recorder_t{&record}))
        return std::nullopt;
    return record.value;
}

} // namespace orvane::battle::logic
