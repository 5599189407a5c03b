#include "battle/logic/attack/condition_giving.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/attack/hug_relocation.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <ios>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t unlimited_bound = 32767;
constexpr std::int32_t confusion = 0x24000006;
constexpr std::int32_t doubled_off_party = 0x24000008;
constexpr std::int32_t absorbed_text = 101;
constexpr std::int32_t named_by_other_race = 0x24000032; // condition 50
constexpr std::int32_t crowded_floor_mode = 3;

condition_log_t& installed_log()
{
    static condition_log_t log;
    return log;
}

std::int32_t clamp_turns(std::int64_t turns)
{
    return std::int32_t(std::clamp<std::int64_t>(turns, -unlimited_turns, unlimited_turns));
}

void report_bad_bounds(const info::conditioninf_t& condition)
{
    static std::set<std::int32_t> reported;
    if (reported.insert(std::int32_t{condition.id}).second)
        logstream::instance() << "battle\\btLogic: error: condition row " << std::hex << std::uint32_t(condition.id)
                              << std::dec << " has turn bounds in the wrong order" << log_endl;
}

std::int32_t voice_of(std::int32_t condition_id)
{
    switch (condition_id - 0x24000000) {
    case 1: return voice::condition_1;
    case 2: return voice::condition_2;
    case 3: return voice::condition_3;
    case 4: return voice::condition_4;
    case 6: return voice::condition_6;
    case 8: return voice::condition_8;
    default: return 0;
    }
}

// Condition 20 is taken by a worn item of kind 7 instead: the item's plus value drops by one.
bool absorbed_by_item(action_t& action, unit::unit_t& target)
{
    const std::optional<std::size_t> index = absorbing_item(target);
    if (!index)
        return false;
    data::item_t& item = data::item_list_t::change(data::item_list_id::inventory).slots[*index];
    text_message_t message = get_bt_text_plain(absorbed_text, 0);
    id_tag(message, std::uint32_t(item.id));
    push_show_log<4>(*action.order, narrow_text(message));
    item.level -= 1;
    target.reset_caches();
    return true;
}

// The hug the hold begins, the giver holding the unit: the giver's new facing, towards the unit;
// -1 without a direction.
std::int32_t begin_hold(unit::unit_t& unit, unit::unit_t& giver)
{
    if (&unit == &giver)
        return -1;
    const unit::hug_facing_t hug = unit::begin_hug_facing(unit, giver);
    if (dynamic_cast<unit::npc_unit_t*>(&giver))
        giver.ai().hug_begun = true;
    return hug.facing >= 0 && hug.facing < 8 ? (hug.facing + 4) % 8 : -1;
}

// The acting unit turns to the hug it began; the unit it holds is brought onto its footprint.
void show_hug_start(action_t& action, unit::unit_t& target, std::int32_t facing)
{
    unit::unit_t& acting = *action.actor->unit;
    act::action_t& order = *action.order;
    acting.dir = facing;
    const auto subject = std::find_if(order.subjects.begin(), order.subjects.end(),
                                      [&](const act::subject_t& view) { return view.serial == target.unit_id; });
    if (subject != order.subjects.end())
        relocate_hug_partner(order, *subject, acting);
    else
        order.user.second_area = act::area_of(acting.area);
    order.facing = acting.dir;
    append_suborder(order, std::make_unique<act::begin_hug_so>(acting.unit_id, target.unit_id));
}

// The class whose turn bounds apply: rows flagged so (byte 0x33 bit 1) treat class 1 as class 2
// on a crowded floor.
std::int32_t turn_class(const unit::unit_t& unit, const info::conditioninf_t& condition)
{
    const std::int32_t cls = target_class(unit);
    const bool crowded = unit.system && unit.system->mode_kind == crowded_floor_mode;
    return cls == 1 && (condition.flags51 & 0x02) && crowded ? 2 : cls;
}

// The condition's message on the unit; condition 50's names the unit by the other leading race
// (10 and 20 swapped).
string_t condition_line(std::int32_t text, std::int32_t condition_id, const unit::unit_t& unit)
{
    if (condition_id != named_by_other_race || !unit.race)
        return name_line(text, unit);
    const std::int32_t race = unit.race->id;
    text_message_t message = get_bt_text_plain(text, 0);
    unit_kind_tag(message, race == 10 ? 20 : race == 20 ? 10 : race);
    return narrow_text(message);
}

} // namespace

std::optional<std::int32_t> condition_turns(const unit::unit_t& unit, const unit::unit_t& giver,
                                            const info::conditioninf_t& condition, std::int32_t column,
                                            std::int32_t turns, std::int32_t bonus)
{
    if (turns == table_turns) {
        const std::int32_t cls = turn_class(unit, condition);
        const std::size_t pair = (std::size_t(std::clamp(column, 0, 1)) * 3 + std::size_t(cls)) * 2;
        const std::int32_t low = condition.turns[pair], high = condition.turns[pair + 1];
        if (low > high) {
            report_bad_bounds(condition);
            return std::nullopt;
        }
        if (low >= unlimited_bound)
            return unlimited_turns;
        turns = low == high ? low
                            : low + std::int32_t(uniform_below(data::change_dungeon_record().stream(data::stream_t::turn),
                                                               std::uint32_t(high - low + 1)));
    }
    if (turns == unlimited_turns || condition.fixed_turns() || turns <= 0)
        return turns;
    std::int64_t total = turns;
    if (bonus != 0)
        total = std::max<std::int64_t>(total + bonus, 1);
    total += condition.turn_adjust[same_side(unit, giver) ? 0 : 1];
    if (condition.id == doubled_off_party && !(unit.side_flags & unit::side_player))
        total *= 2;
    return clamp_turns(total);
}

condition_grant_t add_condition_to_unit(unit::unit_t& unit, unit::unit_t& giver,
                                        const info::conditioninf_t& condition, std::int32_t column,
                                        std::int32_t turns, std::int32_t bonus)
{
    // A unit already holding or held holds no other: beginning the hug would drop its own.
    if (condition.id == condition::hold && &giver != &unit && giver.hug.in_hug())
        return {.refused = true};
    const std::optional<std::int32_t> lasting = condition_turns(unit, giver, condition, column, turns, bonus);
    if (!lasting)
        return {.refused = true};
    const bool was_confused = unit.has_passive_id(confusion);
    const bool was_held = unit.has_passive_id(condition::hold);
    const data::passive_result_t change =
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{condition.id}), *lasting);
    condition_grant_t grant{change.changed, -1};
    if (grant.added) {
        if ((unit.side_flags & unit::side_player) &&
            (condition.id == condition::remembered_giver || condition.id == condition::hold))
            data::change_dungeon_record().causes[std::int32_t{condition.id}] = {giver.race ? giver.race->id : 0,
                                                                                std::int32_t(giver.side_flags)};
        for (const std::int32_t cancelled : condition.cancel_ids())
            if (cancelled != 0 && is_set(cancelled))
                unit.remove_passive(cancelled);
        if (condition.clears_all())
            unit.purge_passives(condition.id);
        if (condition.removes_condition_25())
            unit.remove_passive(condition::morphed);
    }
    if (was_confused != unit.has_passive_id(confusion))
        note_relocated_unit(std::static_pointer_cast<unit::unit_t>(unit.shared_from_this()));
    if (!was_held && unit.has_passive_id(condition::hold))
        grant.facing = begin_hold(unit, giver);
    return grant;
}

give_result_t give_condition(action_t& action, act::subject_t& subject, unit_state_t& target,
                             const info::conditioninf_t& condition, std::int32_t column, std::int32_t turns,
                             std::int32_t bonus)
{
    unit::unit_t& unit = *target.unit;
    if (condition.id == condition::absorbable && absorbed_by_item(action, unit))
        return {true, false};
    const bool had = unit.has_passive_id(condition.id);
    const std::vector<std::int32_t> before = unit.passive_values();
    const condition_grant_t grant = add_condition_to_unit(unit, *action.actor->unit, condition, column, turns, bonus);
    if (grant.refused)
        return {};
    if (grant.added) {
        if (condition.id == condition::hold)
            action.actor->hug_started = true;
        if (condition.flags51 & 0x10) { // a special condition
            const std::int32_t id = condition.id;
            target.special_condition =
                target.special_condition_count == 0 ? id : std::min(target.special_condition, id);
            ++target.special_condition_count;
        }
        if (condition.is_bad())
            target.bad = true;
    }
    if (grant.facing != -1)
        show_hug_start(action, unit, grant.facing);
    announce_condition_change(action, subject, target, condition, had, before);
    if (grant.added)
        target.affected = true;
    return {true, grant.added};
}

void announce_condition_change(action_t& action, act::subject_t& subject, unit_state_t& target,
                               const info::conditioninf_t& condition, bool had,
                               const std::vector<std::int32_t>& values_before)
{
    unit::unit_t& unit = *target.unit;
    if (const std::int32_t text = condition_message_text(condition.id, had))
        push_show_log<4>(*action.order, condition_line(text, condition.id, unit));
    if (const std::int32_t voice = voice_of(condition.id); voice != 0 && unit.race && unit.race->speaks())
        subject.condition_voices.push_back(voice);
    target.condition_added = true;
    log_condition_changes(*action.order, unit, values_before, unit.passive_values(), 0);
    if (condition.id == confusion && !had && unit.has_passive_id(confusion)) {
        const auto drawn = std::int32_t(uniform_below(data::change_dungeon_record().stream(data::stream_t::direction), 8));
        unit.dir = drawn == unit.dir ? 7 : drawn;
    }
}

std::int32_t condition_text_base(std::int32_t condition_id)
{
    switch (condition_id - 0x24000000) {
    case 1: return 38;
    case 2: return 41;
    case 3: return 44;
    case 4: return 47;
    case 5: return 50;
    case 6: return 53;
    case 7: return 198;
    case 8: return 56;
    case 9: return 59;
    case 10: return 64;
    case 11: return 73;
    case 12: return 67;
    case 13: return 75;
    case 14: return 70;
    case 15: return 77;
    case 16: return 79;
    case 17: return 90;
    case 21: return 61;
    case 23: return 73;
    case 24: return 77;
    case 26: return 220;
    case 27: return 82;
    case 31: return 242;
    case 33: return 245;
    case 34: return 93;
    case 35: return 281;
    case 50: return 324;
    default: return 0;
    }
}

std::int32_t condition_message_text(std::int32_t condition_id, bool had)
{
    const std::int32_t base = condition_text_base(condition_id);
    return base == 0 || had ? base : base + 1;
}

void install_condition_log(condition_log_t log)
{
    installed_log() = std::move(log);
}

void log_condition_changes(act::action_t& order, unit::unit_t& unit, const std::vector<std::int32_t>& before,
                           const std::vector<std::int32_t>& after, std::int32_t kind)
{
    if (installed_log())
        installed_log()(order, unit, before, after, kind);
}

std::vector<std::shared_ptr<unit::unit_t>>& relocated_units()
{
    static std::vector<std::shared_ptr<unit::unit_t>> units;
    return units;
}

void note_relocated_unit(const std::shared_ptr<unit::unit_t>& unit)
{
    relocated_units().push_back(unit);
}

} // namespace orvane::battle::logic
