#include "battle/logic/attack/damage_stages.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/attack/attack_params.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/passive_filters.h"
#include "battle/logic/commands/passive_terms.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/population/population_draws.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace orvane::battle::logic {

namespace {

constexpr double largest_float = 3.4028234663852886e38;
constexpr double survival_margin = 1.0000000000000002; // the least double above 1
constexpr std::int32_t family_28000001 = 0x28000001;
constexpr std::int32_t family_cancel_text = 223;
// Units that no fatal blow and no flat critical chance reaches: strong foes and units whose race
// was changed.
constexpr std::uint32_t guarded_sides = unit::side_strong_foe | unit::side_foe_race_changed |
                                        unit::side_player_race_changed | unit::side_valet_race_changed;

struct work_t {
    work_t(const blow_t& blow, const damage_context_t& context)
        : blow(blow), context(context), params(*blow.row), a(blow.attacker ? blow.attacker->unit.get() : nullptr),
          t(*blow.target->unit), counterable(params.counterable(a ? a->race : blow.source)),
          scale_disabled(params.has(attack_flag::scale_needs_37) && !attacker_has(passive::row_scale)),
          leading(blow.leading_row != nullptr), plain(!leading && !blow.source), target_class(blow.target->hostile_class)
    {
    }

    // The attacker's passives; a floor object holds none.
    data::passive_counts_t attacker_passives(std::int32_t kind) const
    {
        return a ? a->collect_passives(kind) : data::passive_counts_t{};
    }
    bool attacker_has(std::int32_t kind) const { return a && a->has_passive_kind(kind); }

    const blow_t& blow;
    const damage_context_t& context;
    attack_params_t params;
    unit::unit_t* a; // null when a floor object strikes
    unit::unit_t& t;
    bool counterable;
    bool scale_disabled;
    bool leading;
    bool plain; // neither a leading row nor a floor object: the attacker's own terms apply
    std::int32_t target_class;
    double damage = 0.0;
    bool skill_flag = false;
    bool fatal = false;
    bool critical = false;
};

// Chance bytes that sum to 100 or more share the whole between the critical and the fatal one.
double normalised_chance(const attack_params_t& params, std::int32_t byte)
{
    const std::int32_t sum = params.critical_chance() + params.miss_chance() + params.fatal_chance();
    if (sum < 100)
        return byte / 100.0;
    return byte / std::max(double(params.critical_chance() + params.fatal_chance()), DBL_MIN);
}

Xorshift::xorshift_t<32>& dungeon_stream(data::stream_t which)
{
    return data::change_dungeon_record().stream(which);
}

// A floor object's stat of codes 1-4: its row's growth at the floor's level (at least 1).
double source_stat(const work_t& w, std::int32_t code)
{
    if (code < 1 || code > 4) {
        report_attack_fault(w.blow.row->id, "a floor object has no stat of the row's code; 0 is used");
        return 0.0;
    }
    const std::int32_t level = std::max(w.t.system ? floor_level(*w.t.system) : 0, 1);
    return data::stat_block_at_level(*w.blow.source, level)[std::size_t(code - 1)];
}

// Stage 1: the attacker's stat by the row's code, scaled and offset by the row.
void base_damage(work_t& w)
{
    using namespace attack_flag;
    w.skill_flag = w.params.skill_flag();
    if (w.params.has(sure_kill)) {
        w.damage = largest_float;
        return;
    }
    if (w.params.has(fixed_damage)) {
        w.damage = w.params.offset();
        return;
    }
    const std::int32_t code = w.params.has(gang)      ? stat::level
                              : w.params.has(stat_19) ? 19
                              : w.params.has(stat_23) ? 23
                              : w.params.has(stat_4)  ? 4
                                                      : 2;
    double base = w.blow.source ? source_stat(w, code) : get_stat(*w.blow.attacker, *w.blow.attacker, code, 0.0);
    if (!is_set(base)) {
        report_attack_fault(w.blow.row->id, "the attacker's stat is no number; 0 is used");
        base = 0.0;
    }
    if (w.a && (w.a->side_flags & unit::side_party_bits) && code == 2) {
        double a = 0.0;
        double b = 0.0;
        for (const auto& [entry, count] : w.a->collect_passives(passive::party_base_damage)) {
            a += count * entry_real(*entry, 1);
            b += count * entry_real(*entry, 0);
        }
        base = base * (1.0 + (base < 0.0 ? -a : a)) + b;
    }
    if (w.params.has(skill_points) && w.a && (w.a->side_flags & unit::side_player))
        base *= std::max(double(data::party_sp()), 1.0);
    w.damage = w.scale_disabled ? base : w.params.scale() * base + w.params.offset();
}

bool fatal_blow(work_t& w)
{
    if ((w.t.side_flags & guarded_sides) || w.blow.source)
        return false;
    if (w.params.has(attack_flag::family_check) && unit_family(w.t) == w.params.family())
        return true;
    Xorshift::xorshift_t<32>& fatal = dungeon_stream(data::stream_t::fatal);
    if (w.params.fatal_chance() != 0)
        return random_chance(fatal, normalised_chance(w.params, w.params.fatal_chance()));
    if (w.params.has(attack_flag::configured_fatal))
        return random_chance(fatal, config::flagged_fatal_chance.read());
    if (!w.counterable)
        return false;
    for (const auto& [entry, count] : w.a->collect_passives(passive::family_fatal_blow))
        if (entry->param == unit_family(w.t))
            return true;
    if (!w.a->has_passive_kind(passive::fatal_blow) || w.t.has_passive_kind(passive::fatal_blow_immunity))
        return false;
    if (!w.skill_flag)
        skip_one_draw(fatal);
    const double factor = w.context.bonus ? config::fatal_bonus_factor.read() : 1.0;
    for (const auto& [entry, count] : w.a->collect_passives(passive::fatal_blow))
        for (std::uint32_t attempt = 0; attempt < count; ++attempt)
            if (random_chance(fatal, entry_real(*entry, w.target_class) * factor))
                return true;
    return false;
}

// Stage 2: a fatal blow, else perhaps a critical hit; only for a blow with a subject.
void fatal_or_critical(work_t& w)
{
    if (w.params.has(attack_flag::sure_kill) || !w.context.subject)
        return;
    w.fatal = fatal_blow(w);
    w.context.subject->fatal = w.fatal;
    if (!w.fatal && critical_test(w.blow, w.skill_flag)) {
        w.context.subject->hit_level = 3;
        w.critical = true;
        w.damage += config::critical_damage_added.read();
    }
}

// Stage 3: half the target's third stat off, unless critical or ignoring the defender.
void defence(work_t& w)
{
    if (!w.critical && !w.params.has(attack_flag::ignores_defence) && !w.leading)
        w.damage -= 0.5 * get_stat(*w.blow.target, *w.blow.target, stat::first_parameter + 2, 0.0);
    w.damage = std::max(w.damage, 1.0);
}

// Whether the unit holds a condition the predicate accepts.
template <class Accept>
bool holds_condition(const unit::unit_t& unit, Accept&& accept)
{
    const std::vector<std::int32_t> held = held_condition_ids(unit);
    return std::any_of(held.begin(), held.end(), [&](std::int32_t id) {
        const info::conditioninf_t* row = info::find_condition(id);
        return row && accept(*row);
    });
}

// Kinds 63 and 72: a term while the unit holds the entry's condition (unset: any condition whose
// row has flag 0x08 of byte 50).
double condition_terms(const unit::unit_t& unit, std::int32_t kind, std::int32_t target_class)
{
    const std::vector<std::int32_t> held = held_condition_ids(unit);
    if (held.empty())
        return 0.0;
    const bool any_marked = holds_condition(unit, [](const info::conditioninf_t& row) { return row.flags50 & 0x08; });
    double sum = 0.0;
    for (const auto& [entry, count] : unit.collect_passives(kind))
        if (is_set(entry->param) ? std::find(held.begin(), held.end(), entry->param) != held.end() : any_marked)
            sum += entry_real(*entry, target_class);
    return sum;
}

// The lowest negative plus the highest non-negative second real of the unit's rows of the kind.
double signed_extremes(const unit::unit_t& unit, std::int32_t kind, signed_extremes_t filter)
{
    float lowest = 0.0f;
    float highest = 0.0f;
    filter.lowest = &lowest;
    filter.highest = &highest;
    unit.any_passive(kind, filter);
    return double(lowest) + double(highest);
}

// Stage 4: the first multiplier of passive terms and the row's extra multiplier.
void first_multiplier(work_t& w)
{
    double m = 1.0;
    const std::int32_t family =
        w.t.has_passive_kind(passive::family_28000001) ? family_28000001 : unit_family(w.t);
    if (w.counterable && family != 0)
        for (const auto& [entry, count] : w.attacker_passives(passive::family_damage_bonus))
            if (entry->param == family)
                m += count * entry_real(*entry, 1);
    if (w.params.has(attack_flag::family_bonus) && w.params.family() != 0 && w.params.family() == family)
        m += config::family_bonus_damage.read();
    if (w.plain) {
        if (w.counterable)
            m += condition_terms(*w.a, passive::attacker_condition_damage, w.target_class);
        m += signed_extremes(*w.a, passive::attacker_damage_factor,
                             {nullptr, nullptr, true, w.blow.row->id, std::uint32_t(w.blow.row->param_byte(0) & 0x03)});
    }
    m += signed_extremes(w.t, passive::target_damage_factor, {});
    if (w.critical)
        m += config::critical_damage_term.read();
    if (!w.scale_disabled)
        m = w.params.apply_extra_multiplier(m);
    w.damage = std::max(m * w.damage, 1.0);
}

// Stage 5: the target's factor against the attacker's race.
void race_factor(work_t& w)
{
    if (w.blow.source || !w.a->race)
        return;
    double sum = 0.0;
    bool any = false;
    for (const auto& [entry, count] : w.t.collect_passives(passive::race_damage_factor)) {
        const std::int32_t races[] = {entry->param, entry->ivalue[0], entry->ivalue[1], entry->ivalue[2]};
        if (std::find(std::begin(races), std::end(races), w.a->race->id) == std::end(races))
            continue;
        sum += count * entry_real(*entry, 1);
        any = true;
    }
    if (any)
        w.damage = std::max(w.damage * (1.0 + sum), 0.0);
}

// Stage 6: the target's element terms against the attacker's; no floor.
void element_rule(work_t& w)
{
    const std::int32_t element = w.params.element();
    if (element < 0 || w.context.reflect)
        return;
    double positive = 0.0;
    double against = 0.0;
    double negative = 0.0;
    for (const auto& [entry, count] : w.t.collect_passives(passive::target_element)) {
        if (entry->param != element && is_set(entry->param))
            continue;
        const double v = count * entry_real(*entry, w.target_class);
        const std::int32_t sign = is_set(entry->ivalue[0]) ? entry->ivalue[0] : 0;
        if (sign > 0) {
            positive += v;
        } else {
            against += v;
            if (sign < 0)
                negative += v;
        }
    }
    if (positive != 0.0)
        against += (1.0 - negative) * positive;
    double boost = 0.0;
    if (w.plain)
        for (const auto& [entry, count] : w.a->collect_passives(passive::attacker_element))
            if (entry->param == element)
                boost += count * entry_real(*entry, w.target_class);
    w.damage *= 1.0 + boost - against;
}

double tally_terms(const unit::unit_t& unit, std::size_t real)
{
    extreme_terms_t terms;
    for (const auto& [entry, count] : unit.collect_passives(passive::tally_damage))
        terms.add(count * entry_real(*entry, real));
    return terms.sum();
}

// Stage 7: the second multiplier; it may turn the damage negative.
void second_multiplier(work_t& w)
{
    double n = 1.0;
    if (w.plain)
        for (const auto& [entry, count] : w.a->collect_passives(passive::attacker_damage_factor_2))
            if (entry->param != 1 || w.skill_flag)
                n += count * entry_real(*entry, 1);
    for (const auto& [entry, count] : w.t.collect_passives(passive::target_damage_factor_2))
        n += count * entry_real(*entry, 1);
    n += condition_terms(w.t, passive::target_condition_damage, w.target_class);
    if (!w.blow.source) {
        if (w.a->has_passive_kind(passive::tally_damage) && w.a->controller().tally > 0)
            n += tally_terms(*w.a, 0);
        if (w.t.has_passive_kind(passive::tally_damage) && w.t.controller().tally > 0)
            n += tally_terms(w.t, 1);
    }
    w.damage *= n;
}

// (x, y) of the last qualifying entry of the kind: the damage becomes damage x (1 + y) + x.
void apply_side_pair(work_t& w, const unit::unit_t& unit, std::int32_t kind, bool every_entry)
{
    if (w.damage <= 0.0 || !unit.has_passive_kind(kind))
        return;
    double x = 0.0;
    double y = 0.0;
    for (const auto& [entry, count] : unit.collect_passives(kind))
        if (every_entry || entry->param != 1) {
            x = entry_real(*entry, 0);
            y = entry_real(*entry, 1);
        }
    w.damage = w.damage * (1.0 + y) + x;
}

// The kind of a pair chosen by the row's blow: the first for flag byte 0 bit 0, the second for bit 1.
std::int32_t side_kind(const attack_params_t& params, std::int32_t first, std::int32_t second)
{
    return params.has(attack_flag::counterable) ? first : params.has(attack_flag::stat_4) ? second : 0;
}

// Stage 8: the side factors, each only while the damage is positive.
void side_factors(work_t& w)
{
    const bool every_entry = (w.blow.row->flags[85 - 80] & 0x0C) == 0x0C;
    if (const std::int32_t kind = side_kind(w.params, passive::side_factor_96, passive::side_factor_97); kind && w.a)
        apply_side_pair(w, *w.a, kind, every_entry);
    if (w.t.hug.holder_unit()) {
        apply_side_pair(w, w.t, passive::held_side_factor, true);
        if (const std::int32_t kind = side_kind(w.params, passive::side_factor_88, passive::side_factor_89))
            apply_side_pair(w, w.t, kind, every_entry);
    }
    if (w.damage <= 0.0)
        return;
    double f = 1.0;
    if (w.params.has(attack_flag::doubled_side) && w.a &&
        holds_condition(*w.a, [](const info::conditioninf_t& row) { return row.flags51 & 0x10; }))
        f = 2.0;
    if (w.params.has(attack_flag::halved_side))
        f *= 0.5;
    if (f != 1.0)
        w.damage *= f;
}

// Stage 9: the difficulty's factor for the target's side: the party's factor is the difficulty
// row's, the other side's 1.0. Only a blow that hurts is scaled: the floor of 1 would otherwise
// turn a heal (negative damage) into a point of damage.
void difficulty_factor(work_t& w)
{
    const system_t* system = w.t.system;
    if (w.damage <= 0.0 || (w.t.side_flags & unit::side_foe_bits) != 0 || !system || !system->difficulty)
        return;
    const double factor = system->difficulty->factor;
    if (!is_set(factor))
        return;
    if (factor > 1.0 || (factor < 1.0 && !w.t.has_passive_kind(passive::sure_reflect)))
        w.damage = std::max(factor * w.damage, 1.0);
}

// Stage 10: the target's resistance to the element.
void element_resistance(work_t& w)
{
    const std::int32_t element = w.params.element();
    double sum = 0.0;
    for (const auto& [entry, count] : w.t.collect_passives(passive::element_resistance))
        if (entry->param == element)
            sum += count * entry_real(*entry, 0);
    if (sum != 0.0)
        w.damage *= sum;
}

// Stage 11: whole points.
void rounding(work_t& w)
{
    w.damage = std::trunc(w.damage);
    if (w.params.has(attack_flag::exactly_one))
        w.damage = 1.0;
}

// Stage 12: a fatal blow deals the next power of ten above everything the target has, less one
// ulp; a sure kill at least the target's whole maximum.
void fatal_and_sure_kill_values(work_t& w)
{
    const double maximum = w.blow.target->max_hp;
    if (w.fatal) {
        const double v = std::max({maximum, w.context.hp, w.damage});
        if (v > 0.0)
            w.damage = std::nextafter(std::pow(10.0, std::floor(std::log10(v)) + 1.0), 0.0);
    } else if (w.params.has(attack_flag::sure_kill)) {
        w.damage = std::max(maximum, std::nextafter(std::floor(maximum + 1.0), 0.0));
    }
}

// Stage 13: rows that cannot kill, and the battle's rules for the party.
void survival(work_t& w)
{
    const std::uint32_t rules = w.t.system ? w.t.system->rules.flags : 0;
    const bool party_target = (w.t.side_flags & unit::side_party_bits) != 0;
    const bool spared = w.scale_disabled || w.params.has(attack_flag::cannot_kill) ||
                        ((rules & rule_record_t::undying_party) && party_target);
    if (spared && w.context.hp - w.damage < 1.0)
        w.damage = w.context.hp - survival_margin;
    if ((rules & rule_record_t::capped_party_losses) && w.damage > 1.0 && party_target &&
        !w.t.has_passive_kind(passive::sure_reflect))
        w.damage = 1.0;
}

// The player's worn kind-7 item that carries the passive row, announced with text 223.
void announce_cancelling_item(work_t& w, const info::passiveinf_t& entry)
{
    if (!w.blow.order || !w.a || !(w.a->side_flags & unit::side_player) || !w.a->race)
        return;
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    const std::size_t index = inventory.find_equipped_kind7(w.a->race->id);
    if (index >= inventory.slots.size() || inventory.slots[index].id != entry.id)
        return;
    text_message_t message = get_bt_text_plain(family_cancel_text, 0);
    id_tag(message, std::uint32_t(entry.id));
    unit::fill_name_tag(message, unit::unit_name_tag(w.t));
    push_show_log<4>(*w.blow.order, narrow_text(message));
}

// Stage 15: the attacker's passives that spare the target's family.
void family_cancel(work_t& w)
{
    if (!w.counterable || w.damage <= 0.0)
        return;
    for (const auto& [entry, count] : w.attacker_passives(passive::family_damage_cancel))
        if (entry->param == unit_family(w.t)) {
            w.damage = 0.0;
            announce_cancelling_item(w, *entry);
            return;
        }
}

} // namespace

void skip_one_draw(Xorshift::xorshift_t<32>& stream)
{
    // "One draw is skipped": one real draw, which takes two outputs of the stream.
    canonical_double(stream);
}

damage_t compute_damage(const blow_t& blow, const damage_context_t& context)
{
    const info::unitinf_t* striker_row = blow.attacker ? blow.attacker->unit->race : blow.source;
    if (!striker_row || !blow.target->unit->race) {
        report_attack_fault(blow.row->id, "a unit without a kind row takes part; the blow deals no damage");
        return {0.0, attack_params_t(*blow.row).skill_flag()};
    }
    work_t w(blow, context);
    base_damage(w);
    fatal_or_critical(w);
    defence(w);
    first_multiplier(w);
    race_factor(w);
    element_rule(w);
    second_multiplier(w);
    side_factors(w);
    difficulty_factor(w);
    element_resistance(w);
    rounding(w);
    fatal_and_sure_kill_values(w);
    survival(w);
    if (w.params.has(attack_flag::no_damage))
        return {0.0, w.skill_flag};
    family_cancel(w);
    if (!is_set(w.damage)) {
        report_attack_fault(blow.row->id, "the damage is no number; 0 is used");
        w.damage = 0.0;
    }
    return {w.damage, w.skill_flag};
}

bool critical_test(const blow_t& blow, bool skill_flag)
{
    const unit::unit_t* a = blow.attacker ? blow.attacker->unit.get() : nullptr;
    const unit::unit_t& t = *blow.target->unit;
    if (blow.command && !blow.command->target_object.expired())
        return false;
    if (blow.leading_row && !(a && a->has_passive_kind(passive::leading_row_critical)))
        return false;
    const attack_params_t params(*blow.row);
    const bool counterable = params.counterable(a ? a->race : blow.source);
    double chance = 0.0;
    if (params.critical_chance() != 0) {
        chance = normalised_chance(params, params.critical_chance());
    } else if (counterable && a) {
        const bool plain_target = !(t.side_flags & (unit::side_foe_race_changed | unit::side_player_race_changed |
                                                     unit::side_valet_race_changed));
        std::optional<double> largest;
        for (const auto& [entry, count] : a->collect_passives(passive::critical)) {
            if (entry->param != 0 && !skill_flag)
                continue;
            double value = 0.0;
            if (plain_target)
                value = entry_real(*entry, std::size_t(blow.target->hostile_class));
            else if (is_set(entry->ivalue[0]))
                value = entry->ivalue[0] / 10000.0;
            else
                continue;
            largest = std::max(largest.value_or(value), value);
        }
        chance = largest.value_or(0.0);
    }
    if (chance > 0.0 && t.has_passive_kind(passive::critical_cap))
        for (const auto& [entry, count] : t.collect_passives(passive::critical_cap))
            if (is_set(double(entry->fvalue[0])))
                chance = std::min(chance, double(entry->fvalue[0]));
    if (!counterable && !(chance > 0.0))
        return false;
    Xorshift::xorshift_t<32>& critical = dungeon_stream(data::stream_t::critical);
    if (!skill_flag)
        skip_one_draw(critical);
    return random_chance(critical, chance);
}

std::optional<double> compute_attack(unit::object_t& attacker, unit::unit_t& target, const info::skillinf_t& row)
{
    auto struck = std::dynamic_pointer_cast<unit::unit_t>(target.shared_from_this());
    if (!struck)
        return std::nullopt;
    unit_state_t target_state(struck);
    if (auto striker = std::dynamic_pointer_cast<unit::unit_t>(attacker.shared_from_this())) {
        unit_state_t attacker_state(striker);
        const blow_t blow{&row, &attacker_state, &target_state};
        return compute_damage(blow, {target_state.current_hp()}).damage;
    }
    if (!attacker.race)
        return std::nullopt;
    blow_t blow{&row, nullptr, &target_state};
    blow.source = attacker.race;
    return compute_damage(blow, {target_state.current_hp()}).damage;
}

std::int32_t unit_family(const unit::unit_t& unit)
{
    return unit.race ? unit.race->family_id() : 0;
}

} // namespace orvane::battle::logic
