#include "battle/logic/attack/attack_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/passive_filters.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/npc_units.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t cannot_die_flag = 0x40;  // byte 69 of the kind row
constexpr std::uint8_t quiet_attack_flag = 0x20; // byte 81 of the attack row
constexpr std::int32_t swapped_races[2] = {10, 20};
constexpr std::uint8_t swap_without_value = 0x04; // the side-swap entry's flag byte

enum attack_text_t : std::int32_t {
    fatal_text = 21,
    critical_text = 22,
    damage_text = 23,
    healing_text = 26,
    fatal_item_text = 240,
    reflected_text = 248,
    reflected_plain_text = 249,
};

bool is_npc(const unit::unit_t& unit)
{
    return dynamic_cast<const unit::npc_unit_t*>(&unit) != nullptr;
}

bool cannot_die(const unit::unit_t& unit)
{
    return unit.race && (unit.race->flags69 & cannot_die_flag);
}

bool has_party_bits(const unit::unit_t& unit)
{
    return (unit.side_flags & unit::side_party_bits) != 0;
}

// A draw of the miss stream; only a positive chance draws.
bool miss_draw(double p)
{
    return p > 0.0 && random_chance(data::change_dungeon_record().stream(data::stream_t::miss), p);
}

std::int32_t chebyshev(const stratum::cell_box& a, const stratum::cell_box& b)
{
    return std::max(std::abs(a.x0 - b.x0), std::abs(a.y0 - b.y0));
}

// A whole number for "%d": what no int holds is clamped.
std::int32_t shown_amount(double amount)
{
    return std::int32_t(std::clamp(std::trunc(std::fabs(amount)), 0.0, double(INT_MAX)));
}

std::int32_t used_item_id(const turn_command_t& command)
{
    if (command.item_copy)
        return command.item_copy->id;
    if (const std::shared_ptr<data::item_t> item = command.item.lock())
        return item->id;
    return command.id;
}

} // namespace

attack_t::attack_t(const action_context_t& context, const info::skillinf_t& row) : action_t(context, row), params(row)
{
}

bool attack_t::is_hit(unit_state_t& target)
{
    if (target.evaded || target.blocked || target.side_swap_race != 0)
        return false;
    const unit::unit_t* key = target.unit.get();
    auto known = hit_memo.find(key);
    if (known == hit_memo.end())
        known = hit_memo.emplace(key, miss_test(target)).first;
    return known->second == 0;
}

std::int32_t attack_t::miss_test(unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (unit.get_hp() < 1.0)
        return 1;
    if (params.has(attack_flag::sure_kill))
        return 0;
    if (target.evaded || target.blocked || target.side_swap_race != 0)
        return 1;
    if (command->target_object.expired() && unit.has_passive_kind(passive::guard)) {
        target.guard_tested = true;
        if (roll_reflect(*this, target) != 2 && params.has(attack_flag::counterable)) {
            target.evaded = true;
            return 1;
        }
    }
    const data::passive_counts_t swaps = unit.collect_passives(passive::side_swap);
    if (!swaps.empty() && unit.race) {
        const std::int32_t race = unit.race->id;
        target.side_swap_race = race == swapped_races[0] ? swapped_races[1] : race == swapped_races[1] ? swapped_races[0] : 0;
        if (target.side_swap_race != 0) {
            // The battle keeps no unit per race to swap in.
            target.swapped_unit = 0;
            const info::passiveinf_t& first = *swaps.begin()->first;
            target.swap_value = (first.flags & swap_without_value) || !is_set(first.param) ? 0 : first.param;
            return 1;
        }
    }
    double block = 0.0;
    unit.any_passive(passive::block, floor_and_ceiling_sum_t{0x01, &block});
    if (unit.has_passive_kind(passive::block) && miss_draw(block)) {
        target.blocked = true;
        return 1;
    }
    if (params.miss_chance() != 0 && miss_draw(params.miss_chance() / 100.0))
        return 1;
    return 0;
}

blow_t attack_t::blow_on(unit_state_t& attacker, unit_state_t& target) const
{
    return {row, &attacker, &target, command, leading_row, order};
}

std::vector<unit_state_t*> attack_t::gang_of(const unit_state_t& target, unit_states_t& targets) const
{
    std::vector<unit_state_t*> gang;
    for (const std::unique_ptr<unit_state_t>& neighbour : targets)
        if ((neighbour->unit->side_flags & unit::side_companion) && neighbour->unit != target.unit &&
            chebyshev(neighbour->unit->area, target.unit->area) == 1)
            gang.push_back(neighbour.get());
    return gang;
}

bool attack_t::execute(act::subject_t& subject, unit_state_t& target, unit_states_t& targets)
{
    if (subject.hit_level < 2 || !is_hit(target)) {
        if (target.evaded)
            order->evaded = true;
        return false;
    }
    unit::unit_t& struck = *target.unit;
    if (cannot_die(struck) && target.unit != actor->unit && is_npc(struck) && struck.ai().chain_depth != 0)
        return false;
    const double hp = target.current_hp();
    const bool reflect = roll_reflect(*this, target) != 0;
    const bool bonus = order->flag_word & act::action_t::bonus_blow;
    double damage = 0.0;
    bool skill_flag = params.skill_flag();
    const std::vector<unit_state_t*> gang =
        params.has(attack_flag::gang) ? gang_of(target, targets) : std::vector<unit_state_t*>{};
    for (unit_state_t* neighbour : gang)
        damage += compute_damage(blow_on(*neighbour, target), {hp}).damage;
    if (gang.empty()) {
        const damage_t blow = compute_damage(blow_on(*actor, target), {hp, bonus, &subject, reflect});
        damage = blow.damage;
        skill_flag = blow.skill_flag;
        if (subject.fatal && params.has(attack_flag::configured_fatal) && uses_item(*command)) {
            text_message_t message = get_bt_text_plain(fatal_item_text, 0);
            unit::fill_name_tag(message, unit::unit_name_tag(struck));
            id_tag(message, std::uint32_t(used_item_id(*command)));
            push_show_log<4>(*order, narrow_text(message));
        }
    }
    if (damage > 0.0 && is_npc(struck)) {
        std::int32_t& points = struck.ai().points;
        points = points == INT_MAX ? INT_MAX : points + 1;
    }
    if (!reflect)
        return apply_outcome({&subject, &target, actor, damage, hp, skill_flag, subject.fatal, subject.hit_level > 2, bonus,
                              false});
    subject.reflected = true;
    act::subject_t& own = find_or_add_subject(*order, *actor->unit);
    return apply_outcome(
        {&own, actor, &target, damage, actor->current_hp(), skill_flag, subject.fatal, subject.hit_level > 2, bonus, true});
}

bool attack_t::apply_outcome(const blow_outcome_t& blow)
{
    unit_state_t& target = *blow.target;
    unit::unit_t& struck = *target.unit;
    unit::unit_t& striker = *blow.striker->unit;
    target.damage_taken += blow.damage;
    double remainder = blow.hp - blow.damage;
    bool kept_alive = false;
    if (cannot_die(struck) && remainder < 1.0) {
        if (&striker == &struck) {
            blow.subject->survived = true;
            return true;
        }
        remainder = 1.0;
        kept_alive = true;
        if (system_t* battle = striker.system) {
            if (!battle->protected_units)
                battle->protected_units = std::make_unique<std::vector<std::int32_t>>();
            battle->protected_units->push_back(struck.unit_id);
        }
        if (is_npc(struck)) {
            std::int32_t& depth = struck.ai().chain_depth;
            if (!is_npc(striker)) {
                depth = 1;
            } else {
                const std::int32_t own = striker.ai().chain_depth;
                const std::int32_t v = std::max(own == INT_MAX ? INT_MAX : own + 1, 1);
                depth = depth == 0 ? v : std::min(depth, v);
            }
        }
    }
    set_stat(target, stat::set_hp, remainder);
    record_stat_change(*blow.subject, target, stat::set_hp, remainder, -blow.damage, kept_alive);
    if (blow.damage > 0.0 && is_npc(struck))
        struck.ai().hit_skill_flags |= striker.side_flags;
    if (blow.reflected && order->reflected_units.insert(struck.unit_id).second) {
        const bool named = command->skill_row != nullptr;
        text_message_t message = get_bt_text_plain(named ? reflected_text : reflected_plain_text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(striker));
        if (named)
            id_tag(message, std::uint32_t(command->skill_row->id));
        push_show_log<4>(*order, narrow_text(message));
    }
    log_amount_line(blow);
    for (string_t& line : target.pending_logs)
        push_show_log<4>(*order, std::move(line));
    target.pending_logs.clear();
    add_voice_events(blow, remainder);
    run_hit_reactions(*this, blow);
    return true;
}

void attack_t::log_amount_line(const blow_outcome_t& blow)
{
    const unit::unit_t& struck = *blow.target->unit;
    const unit::unit_t& striker = *blow.striker->unit;
    if (!blow.subject->hp || (struck.race && striker.race && struck.race->is_inert() && striker.race->is_inert()))
        return;
    if (blow.fatal || blow.critical) {
        text_message_t message = get_bt_text_plain(blow.fatal ? fatal_text : critical_text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(struck));
        push_show_log<4>(*order, narrow_text(message));
        if (blow.fatal)
            return;
    }
    const double shown = blow.subject->hp->change;
    text_message_t message = get_bt_text_plain(shown <= 0.0 ? damage_text : healing_text, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(struck));
    number_tag(message, shown_amount(shown));
    colour_tag(message, colour_end);
    auto superseded = std::make_shared<bool>(false);
    if (blow.target->superseded_flag)
        *blow.target->superseded_flag = true;
    blow.target->superseded_flag = superseded;
    push_show_log<4>(*order, narrow_text(message)).extra = std::move(superseded);
}

void attack_t::add_voice_events(const blow_outcome_t& blow, double remainder)
{
    const info::unitinf_t* voiced = blow.subject->row;
    if (blow.damage <= 0.0 || !voiced || !voiced->speaks() ||
        (row->flags[81 - 80] & quiet_attack_flag))
        return;
    blow.target->affected = true;
    std::vector<std::int32_t>& voices = blow.subject->ids;
    if (order->flag_word & act::action_t::voice_switch)
        voices.push_back(voice::hurt);
    const unit::unit_t& struck = *blow.target->unit;
    if (struck.get_hp() >= 1.0) {
        const double maximum = blow.target->max_hp;
        if (maximum > 0.0 && std::trunc(remainder / maximum * 100.0) <= 20.0 &&
            20.0 < std::trunc(blow.hp / maximum * 100.0))
            voices.push_back(voice::pinch);
    } else {
        const bool same_side = has_party_bits(*blow.striker->unit) == has_party_bits(struck);
        voices.push_back(same_side ? voice::knocked_out_same_side : voice::knocked_out_other_side);
    }
}

bool attack_t::global_before_compute(unit_states_t& /*targets*/)
{
    unit::unit_t& attacker = *actor->unit;
    if (leading_row)
        return true;
    std::int32_t effect = 0;
    double offset = 0.0;
    for (const std::int32_t kind : {passive::strike_effect, passive::strike_effect_area})
        for (const auto& [entry, count] : attacker.collect_passives(kind)) {
            const double number = entry->fvalue[0];
            // An entry without parameters asks for no equipment.
            if (!is_set(number) || std::trunc(number) == 0.0 ||
                !data::wears_as_required(attacker.race ? attacker.race->id : 0, *entry))
                continue;
            effect = std::int32_t(std::clamp(std::trunc(number), double(INT_MIN + 1), double(INT_MAX)));
            offset = is_set(double(entry->fvalue[1])) ? entry->fvalue[1] : 0.0;
            break;
        }
    if (effect == 0)
        return true;
    const auto area = act::area_of(attacker.area);
    if (effect < 1)
        append_suborder(*order, std::make_unique<act::effect_so>(-effect, attacker.unit_id, area, attacker.dir, offset));
    else
        append_suborder(*order, std::make_unique<act::singly_so>(
                                    act::singly_fields_t{effect, attacker.unit_id, area, attacker.unit_id, area}, offset,
                                    false));
    return true;
}

std::int32_t judge_attack(const unit::unit_t& user, const unit::unit_t& /*candidate*/, const info::skillinf_t& row)
{
    constexpr std::uint8_t keeps_condition_2 = 0x08; // flag byte 2 of the row
    if ((user.side_flags & unit::side_companion) && !(row.param_byte(2) & keeps_condition_2) &&
        user.has_passive_id(condition::block_reason_2))
        return 1;
    if (row.flag(0x54, 7) || row.flag(0x50, 6)) {
        const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&user);
        if (enemy && enemy->for_each_carried([](const data::item_t&) { return true; }))
            return 1;
    }
    return 0;
}

} // namespace orvane::battle::logic
