#include "battle/logic/attack/vital_upkeep.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/act/playback/views.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/attack/vital_change.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace orvane::battle::logic {

namespace {

using amount_map_t = std::map<std::int32_t, double>;

constexpr std::int32_t relative_kind = 23; // amounts times the maximum HP
constexpr std::int32_t absolute_kind = 22;
constexpr std::int32_t holding_kind = 74;   // damage while holding a unit, by skill
constexpr std::int32_t poison_cure_kind = 124; // poison heals instead
constexpr std::int32_t poison_ward_kind = 76;  // poison does nothing
constexpr std::int32_t loss_factor_kind = 44;
constexpr std::int32_t poison_id = 0x24000001;
constexpr std::int32_t hasted_id = 0x24000004;
constexpr std::int32_t held_damage_id = 0x24000007;
constexpr std::int32_t harmful_object_id = 1015; // a floor object, and the skill it hits with
constexpr std::int32_t attack_effect_kind = 2;
constexpr std::int32_t no_factor_key = std::int32_t(0x80000000u);
constexpr std::uint8_t ignores_floor_harm = 0x40; // race byte 70
constexpr std::int32_t hurt_event = 12;

struct maps_t {
    amount_map_t gains;
    amount_map_t losses;
    bool empty() const { return gains.empty() && losses.empty(); }
};

// The rate of the unit's side: strong foes, other foes, everyone else.
float side_rate(const info::passiveinf_t& row, const unit::unit_t& unit)
{
    const std::uint32_t foe_bits = unit.side_flags & unit::side_foe_bits;
    if (foe_bits & unit::side_strong_foe)
        return row.fvalue[2];
    return foe_bits ? row.fvalue[1] : row.fvalue[0];
}

// On-object amounts keep only the strongest; every other key sums.
void add_amount(maps_t& maps, std::int32_t key, double value)
{
    if (value > 0.0) {
        double& gain = maps.gains[key];
        gain = key == key_on_object ? std::max(gain, value) : gain + value;
    } else if (value < 0.0) {
        double& loss = maps.losses[key];
        loss = key == key_on_object ? std::min(loss, value) : loss + value;
    }
}

struct passive_state_t {
    bool on_object;
    bool poison_rain;
    std::vector<std::int32_t> conditions;

    bool applies(std::int32_t key, bool with_rain) const
    {
        if (key == key_on_object)
            return on_object;
        if (std::binary_search(conditions.begin(), conditions.end(), key))
            return true;
        return with_rain && key == poison_id && poison_rain;
    }
};

void add_entries(maps_t& maps, const unit::unit_t& unit, const data::passive_counts_t& entries,
                 const passive_state_t& state, bool with_rain)
{
    for (const auto& [row, count] : entries)
        if (state.applies(row->param, with_rain))
            add_amount(maps, row->param, double(count) * side_rate(*row, unit));
}

const info::skillinf_t* attack_row(std::int32_t id)
{
    const info::skillinf_t* row = info::find_skillinf_by_key(id);
    return row && row->effect_kind == attack_effect_kind ? row : nullptr;
}

double fill_scale(upkeep_t& record, const unit::unit_t& unit)
{
    if (std::isnan(record.scale))
        record.scale = unit.get_max_hp();
    return record.scale;
}

void add_passive_sources(maps_t& maps, unit::unit_t& unit, upkeep_t& record)
{
    const passive_state_t state{unit.controller().tally > 0, unit.system->world.poison_rain != nullptr,
                                unit.passive_values()};
    if (!state.on_object && !state.poison_rain && unit.stored_passives().empty())
        return;
    const data::passive_counts_t relative = unit.collect_passives(relative_kind);
    const data::passive_counts_t absolute = unit.collect_passives(absolute_kind);
    const data::passive_counts_t holding = unit.collect_passives(holding_kind);
    if (relative.empty() && absolute.empty() && holding.empty())
        return;
    add_entries(maps, unit, relative, state, true);
    if (!maps.empty()) {
        const double scale = fill_scale(record, unit);
        for (amount_map_t* map : {&maps.gains, &maps.losses})
            for (auto& [key, value] : *map)
                value *= scale;
    }
    add_entries(maps, unit, absolute, state, false);
    if (const std::shared_ptr<unit::unit_t> held = unit.hug.held_unit()) {
        for (const auto& [row, count] : holding) {
            const info::skillinf_t* skill = attack_row(row->param);
            if (!skill)
                continue;
            if (const std::optional<double> damage = rules_port().attack_damage(unit, *held, *skill))
                maps.losses[held_damage_id] -= double(count) * *damage;
        }
    }
    const auto poison = maps.losses.find(poison_id);
    if (poison == maps.losses.end())
        return;
    if (unit.has_passive_kind(poison_cure_kind)) {
        maps.gains[poison_id] -= poison->second;
        maps.losses.erase(poison);
    } else if (unit.has_passive_kind(poison_ward_kind)) {
        maps.losses.erase(poison);
    }
}

void add_floor_object_source(maps_t& maps, unit::unit_t& unit)
{
    if (unit.race && (unit.race->place_flags & ignores_floor_harm))
        return;
    system_t& system = *unit.system;
    if (!box_has_marked_object(system, unit.area))
        return;
    system.lowers.any_in_box(unit.area, [&](unit::lower_t& object) {
        if (!object.race || object.race->id != harmful_object_id)
            return false;
        const info::skillinf_t* skill = attack_row(harmful_object_id);
        const std::optional<double> damage = skill ? rules_port().attack_damage(object, unit, *skill) : std::nullopt;
        if (!damage)
            return false; // a miss leaves the next harmful object its try
        maps.losses[key_harmful_object] -= *damage;
        return true;
    });
}

void apply_loss_factors(maps_t& maps, const unit::unit_t& unit)
{
    if (!unit.has_passive_kind(loss_factor_kind))
        return;
    amount_map_t factors;
    for (const auto& [row, count] : unit.collect_passives(loss_factor_kind))
        if (row->ivalue[0] != no_factor_key)
            factors[row->ivalue[0]] += double(count) * row->fvalue[0];
    for (auto loss = maps.losses.begin(); loss != maps.losses.end();) {
        const auto factor = factors.find(loss->first);
        if (factor == factors.end()) {
            ++loss;
            continue;
        }
        loss->second *= factor->second;
        if (factor->second < 0.0) {
            maps.gains[loss->first] += loss->second;
            loss = maps.losses.erase(loss);
        } else {
            ++loss;
        }
    }
}

double sum_of(const amount_map_t& map, std::initializer_list<std::int32_t> keys)
{
    double sum = 0.0;
    for (const std::int32_t key : keys)
        if (const auto found = map.find(key); found != map.end())
            sum += found->second;
    return sum;
}

double sum_of_others(const amount_map_t& map, std::initializer_list<std::int32_t> named)
{
    double sum = 0.0;
    for (const auto& [key, value] : map)
        if (std::find(named.begin(), named.end(), key) == named.end())
            sum += value;
    return sum;
}

std::pair<std::int32_t, std::int32_t> cause_pair(std::int32_t condition)
{
    const auto& causes = data::dungeon_record().causes;
    const auto found = causes.find(condition);
    return found == causes.end() ? std::pair<std::int32_t, std::int32_t>{0, 0} : found->second;
}

void report(maps_t& maps, report_context_t& context)
{
    const amount_map_t& gains = maps.gains;
    const amount_map_t& losses = maps.losses;
    const std::int32_t none[2] = {0, 0};
    report_loss(context, 209, 5, none, sum_of(losses, {key_own_message}));
    report_gain(context, 26, sum_of_others(gains, {poison_id, hasted_id, key_on_object}));
    report_gain(context, 207, sum_of(gains, {poison_id}));
    report_gain(context, 171, sum_of(gains, {hasted_id}));
    report_gain(context, 0, sum_of(gains, {key_on_object}));
    report_loss(context, 23, 3, none,
                sum_of_others(losses, {poison_id, held_damage_id, key_own_message, key_harmful_object}));
    const auto poisoner = cause_pair(1);
    const std::int32_t poison_point[2] = {poisoner.first, poisoner.second};
    report_loss(context, 24, 1, poison_point, sum_of(losses, {poison_id}));
    const auto holder = cause_pair(7);
    const std::int32_t holder_point[2] = {holder.first, holder.second};
    const bool no_holder = holder.first == 0 && holder.second == 0;
    report_loss(context, 197, no_holder ? 1 : 0, holder_point, sum_of(losses, {held_damage_id}));
    report_loss(context, 211, 5, none, sum_of(losses, {key_harmful_object}));
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

text_message_t filled(std::int32_t text_id, std::uint32_t index, const unit::unit_t& unit, std::int32_t number)
{
    text_message_t message = get_bt_text_plain(text_id, index);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    number_tag(message, number);
    return message;
}

void push_line(report_context_t& context, const string_t& line)
{
    context.out.push_back(push_log_after(&context.unit, context.acting, line, context.record.delay));
}

void count_amount(upkeep_t& record, std::int32_t amount)
{
    record.total += amount;
    record.amounts.push_back(amount);
}

void mirror_on_every_unit(report_context_t& context)
{
    const unit::unit_t& unit = context.unit;
    auto order = std::make_shared<act::mirror_t>();
    for (const auto& [id, object] : unit.system->units)
        if (object)
            order->units.push_back(object->unit_id);
    order->continue_chain = true;
    order->side_chain = false;
    order->serial = unit.unit_id;
    order->data_id = unit.race ? unit.race->id : 0;
    order->area = act::area_of(unit.area);
    context.out.push_back(std::move(order));
}

} // namespace

void apply_upkeep(unit::unit_t& unit, order_list_t& out, const unit::unit_t* acting, upkeep_t& record,
                  std::uint32_t parts, bool skip)
{
    if (skip || !still_on_floor(unit))
        return;
    maps_t maps;
    if (parts & upkeep_passives)
        add_passive_sources(maps, unit, record);
    if (parts & upkeep_floor_objects)
        add_floor_object_source(maps, unit);
    if (maps.empty())
        return;
    const bool capped = unit.system->rules.flags & rule_record_t::capped_party_losses;
    if (capped && (unit.side_flags & unit::side_party_bits))
        for (auto& [key, value] : maps.losses)
            value = std::max(value, -1.0);
    apply_loss_factors(maps, unit);
    report_context_t context{unit, out, record, acting};
    report(maps, context);
}

void report_gain(report_context_t& context, std::int32_t text_id, double amount)
{
    if (!(amount > 0.0))
        return;
    const std::int32_t n = std::max(1, std::int32_t(round_half_even(amount)));
    count_amount(context.record, n);
    if (text_id == 0)
        return;
    for (std::uint32_t index = 0;; ++index) {
        const string_t line = narrow_text(filled(text_id, index, context.unit, n));
        if (blank(line.view()))
            return;
        push_line(context, line);
    }
}

void report_loss(report_context_t& context, std::int32_t text_id, std::int32_t cause, const std::int32_t cause_point[2],
                 double amount)
{
    if (!(amount < 0.0))
        return;
    upkeep_t& record = context.record;
    unit::unit_t& unit = context.unit;
    switch (text_id) {
    case 209:
        mirror_on_every_unit(context);
        record.delay = std::max(record.delay, 0.5);
        break;
    case 211:
        if (unit.system->interface && unit.system->interface->is_actor_shown(unit.unit_id))
            act::append_owned_order(context.out, make_se_speak(unit, context.acting, "sb024", hurt_event));
        break;
    case 197:
        act::append_owned_order(context.out, make_se_speak(unit, context.acting, "sc016", hurt_event));
        break;
    case 24:
        record.extra_delay = std::max(record.extra_delay, 0.05);
        break;
    default:
        break;
    }
    if (record.cause == -1) {
        record.cause = cause;
        record.cause_point[0] = cause_point[0];
        record.cause_point[1] = cause_point[1];
    }
    const std::int32_t n = std::min(-1, std::int32_t(round_half_even(amount)));
    count_amount(record, n);
    push_line(context, narrow_text(filled(text_id, 0, unit, -n)));
}

} // namespace orvane::battle::logic
