#include "battle/logic/attack/condition_rules.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <ios>
#include <set>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t any_condition = info::unset_int; // a passive entry for every condition
constexpr std::uint8_t reflect_row_flag = 0x20;         // byte 0x54 of the action's row

bool names_condition(const info::passiveinf_t& row, const info::conditioninf_t& condition, bool any_counts)
{
    return row.param == condition.id || (any_counts && row.param == any_condition);
}

// The resistance entries (kind 3) count 0x80000000 for conditions with byte 0x32 bit 7.
bool counts_for_any_resistance(const info::conditioninf_t& condition)
{
    return condition.flags50 & 0x80;
}

bool reapplication_tested(const info::conditioninf_t& condition)
{
    return (condition.flags51 & 0x01) || (condition.flags50 & 0x88);
}

bool skill_answers_reflection(const turn_command_t& command)
{
    if (!command.skill_row)
        return false;
    for (const info::skillinf_t& row : info::skill_rows(command.skill_row->id))
        if (row.effect_kind == 2 && (row.param_byte(0) & 0x01) && !(row.param_byte(1) & 0x02))
            return true;
    return false;
}

} // namespace

std::int32_t base_add_condition_t::roll(unit_state_t& /*target*/, const info::conditioninf_t& /*condition*/)
{
    return 0;
}

std::int32_t target_class(const unit::unit_t& unit)
{
    if (unit.side_flags & unit::side_strong_foe)
        return 2;
    return unit.side_flags & unit::side_foe_bits ? 1 : 0;
}

Xorshift::xorshift_t<32>& side_stream(const unit::unit_t& unit)
{
    return data::change_dungeon_record().stream(unit.side_flags & unit::side_foe_bits ? data::stream_t::side_b
                                                                                      : data::stream_t::side_a);
}

bool same_side(const unit::unit_t& a, const unit::unit_t& b)
{
    return ((a.side_flags & unit::side_foe_bits) == 0) == ((b.side_flags & unit::side_foe_bits) == 0);
}

std::int32_t roll_reflect(action_t& action, unit_state_t& target)
{
    const std::int32_t key = target.unit->unit_id;
    if (const auto known = action.memo.find(key); known != action.memo.end())
        return known->second;
    std::int32_t answer = 0;
    const turn_command_t& command = *action.command;
    const bool may_reflect = (action.row->flags[0x54 - 80] & reflect_row_flag) &&
                             !(command.skill_row && command.skill_row->flag(0x53, 0)) &&
                             target.unit != action.actor->unit && !action.leading_row &&
                             command.target_object.expired();
    if (may_reflect) {
        if (target.unit->has_passive_kind(passive::sure_reflect))
            answer = 1;
        else if (target.unit->has_passive_kind(passive::reflect_chance) && skill_answers_reflection(command)) {
            const double chance = passive_value(*target.unit, passive::reflect_chance);
            if (chance > 0.0 &&
                random_chance(data::change_dungeon_record().stream(data::stream_t::reflect), chance))
                answer = 2;
        }
    }
    action.memo[key] = answer;
    return answer;
}

bool can_take_condition(const unit::unit_t& target, const info::conditioninf_t& condition)
{
    if (!target.is_alive())
        return false;
    if (condition.id == condition::absorbable)
        return absorbing_item(target).has_value();
    if (target.race && target.race->is_inert())
        return false;
    if (condition.not_for_valets() && (target.side_flags & unit::side_companion))
        return false;
    if (condition.is_bad() && target.has_passive_kind(passive::bad_condition_immunity))
        return false;
    // The hug's own rules decide whether a unit already in one may be held.
    return condition.id != condition::hold || !target.hug.in_hug();
}

bool resist_test(base_add_condition_t& action, unit_state_t& target, const info::conditioninf_t& condition,
                 bool use_roll)
{
    if (use_roll && action.roll(target, condition) < 0)
        return false;
    unit::unit_t& unit = *target.unit;
    const std::int32_t cls = target_class(unit);
    double resistance = 0.0;
    bool immune = false;
    for (const auto& [row, count] : unit.collect_passives(passive::condition_resistance)) {
        if (!names_condition(*row, condition, counts_for_any_resistance(condition)))
            continue;
        const double value = row->fvalue[cls];
        if (!is_set(value))
            continue;
        immune = immune || value >= 1.0;
        resistance += value * count;
    }
    if (immune)
        return false;
    if ((unit.side_flags & unit::side_player) && condition.id != condition::absorbable &&
        reapplication_tested(condition) && unit.has_passive_id(condition.id) &&
        random_chance(side_stream(unit), config::held_condition_resist.read()))
        return false;
    if (const std::int32_t verdict = action.roll(target, condition); verdict != 0)
        return verdict > 0;
    if (resistance > 0.0 && action.actor->unit->has_passive_kind(passive::condition_power)) {
        const double before = resistance;
        for (const auto& [row, count] : action.actor->unit->collect_passives(passive::condition_power)) {
            const double factor = row->fvalue[0];
            if (!names_condition(*row, condition, true) || !is_set(factor) || factor == 0.0)
                continue;
            for (std::uint32_t i = 0; i < count; ++i)
                resistance -= (factor - 1.0) * before / factor;
        }
    }
    return !random_chance(side_stream(unit), resistance);
}

bool lands_on(base_add_condition_t& action, std::map<const unit::unit_t*, std::int32_t>& hit_memo,
              unit_state_t& target, const info::conditioninf_t& condition)
{
    const auto known = hit_memo.find(target.unit.get());
    if (known != hit_memo.end())
        return known->second != 0;
    const bool lands = can_take_condition(*target.unit, condition) && resist_test(action, target, condition, false);
    hit_memo[target.unit.get()] = lands ? 1 : 0;
    return lands;
}

std::optional<std::size_t> absorbing_item(const unit::unit_t& unit)
{
    if (!(unit.side_flags & unit::side_player) || !unit.race)
        return std::nullopt;
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    const std::size_t index = inventory.find_equipped_kind7(unit.race->id);
    if (index >= inventory.slots.size() || inventory.slots[index].level <= -config::refine_cap.read())
        return std::nullopt;
    return index;
}

const info::conditioninf_t* condition_row(std::int32_t id)
{
    const info::conditioninf_t* row = info::find_condition(id);
    static std::set<std::int32_t> reported;
    if (!row && reported.insert(id).second)
        logstream::instance() << "battle\\btLogic: error: no condition row has the id " << std::hex
                              << std::uint32_t(id) << std::dec << log_endl;
    return row;
}

bool holds_condition_in_reach(const unit::unit_t& unit)
{
    const std::vector<std::int32_t> ids = unit.passive_values();
    return std::any_of(ids.begin(), ids.end(), [](std::int32_t id) {
        const info::conditioninf_t* row = info::find_condition(id);
        return row && row->holds_in_reach();
    });
}

} // namespace orvane::battle::logic
