#include "battle/logic/choices/ai_skill_choice.h"

#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/choices/ai_aiming.h"
#include "battle/logic/choices/ai_candidates.h"
#include "battle/logic/choices/weighted_choice.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t chance_bonus_kind = 103;
constexpr std::int32_t chance_factor_kind = 93;
constexpr double sight_test_radius = 8;
// A chain of follow-up skills ends here even when the rows name each other in a circle.
constexpr int follow_up_chain_limit = 16;

bool pickable(const info::skillinf_t& row)
{
    return !row.flag(0x54, 7) && !row.flag(0x50, 6);
}

// Step 18: the index of the candidate to try next; none ends the choice.
std::optional<std::size_t> pick_candidate(const std::vector<skill_candidate_t>& candidates, bool blind)
{
    const auto first_with = [&](auto test) -> std::optional<std::size_t> {
        const auto found = std::ranges::find_if(candidates, [&](const skill_candidate_t& c) { return test(*c.row); });
        return found != candidates.end() ? std::optional(std::size_t(found - candidates.begin())) : std::nullopt;
    };
    std::optional<std::size_t> picked;
    if (blind)
        picked = first_with([](const info::skillinf_t& row) {
            return row.flag(0x54, 5) && pickable(row) && row.effect_kind == resolver_kind::attack;
        });
    else if (!(picked = first_with([](const info::skillinf_t& row) { return row.flag(0x54, 4) && pickable(row); })))
        picked = first_with([](const info::skillinf_t& row) { return row.flag(0x54, 5) && pickable(row); });
    return picked ? picked : fallback_pick(candidates);
}

// The multiplier of kind 93 for a skill that attacks or repairs; 1 without one.
double chance_factor(const unit::unit_t& unit, const info::skillinf_t& row)
{
    int skill_class = 0;
    for (const info::skillinf_t* effect : collect_skill_rows(row)) {
        if (effect->effect_kind == resolver_kind::attack)
            skill_class = (effect->param_byte(0) & 0x02) ? 2 : 1;
        else if (effect->effect_kind == 3 && (effect->values[1] == 2 || effect->values[1] == 4))
            skill_class = effect->values[1] == 2 ? 1 : 2;
        if (skill_class != 0)
            break;
    }
    if (skill_class == 0 || !unit.has_passive_kind(chance_factor_kind))
        return 1.0;
    std::optional<double> largest;
    unit.any_passive(chance_factor_kind, [&](const info::passiveinf_t& entry) {
        if (entry.param == 0 || unit.has_passive_id(entry.param)) {
            const double value = entry.ivalue[skill_class - 1];
            largest = largest ? std::max(*largest, value) : value;
        }
        return false;
    });
    return largest.value_or(1.0);
}

double use_chance(unit::unit_t& unit, const skill_candidate_t& candidate)
{
    const info::skillinf_t& row = *candidate.row;
    double p = candidate.weight / 100.0;
    for (const auto& [entry, count] : unit.collect_passives(chance_bonus_kind))
        if (entry->param == candidate.skill_id && std::isfinite(entry->fvalue[0]))
            p += double(count) * entry->fvalue[0];
    if (ai_side::strong_foe(unit) && unit.system && unit.system->en_turns <= 2 && unit.state_of_kind28() != 0
        && unit.controller().mark != 0)
        p = std::min(p + 0.25, std::max(p, 0.75));
    if (is_held(unit) && row.flag(0x57, 4))
        p *= 2;
    return chance_factor(unit, row) * p;
}

bool draw_use(unit::unit_t& unit, double p, choice_streams_t& streams)
{
    if (!ai_side::strong_foe(unit) || p <= 0.0 || p >= 1.0)
        return random_chance(streams.chance, p);
    ai_t& ai = unit.ai();
    if (!ai.draw_record)
        ai.draw_record = std::make_shared<draw_record_t>();
    std::vector<choice_entry_t> entries{{p, 1}, {1.0 - p, 0}};
    return choose_weighted(*ai.draw_record, streams.chance, entries, 0) == 1;
}

// Step 21's test: a living unit of the other side within 8 cells.
bool foes_in_sight(const unit::unit_t& unit)
{
    const std::uint32_t other_side = unit.side_flags & unit::side_foe_bits ? unit::side_party_bits : unit::side_foe_bits;
    const std::int32_t room = unit_room(unit);
    return std::ranges::any_of(unit.system->units, [&](const auto& element) {
        const auto* other = dynamic_cast<const unit::unit_t*>(element.second.get());
        return other && other != &unit && (other->side_flags & other_side) && other->is_alive() && !other->is_inert()
               && in_reach(unit, other->area, room, {std::int32_t(sight_test_radius)});
    });
}

bool has_rule_for(const unit::unit_t& unit, std::int32_t kind, std::int32_t skill_id)
{
    return unit.any_passive(kind, [&](const info::passiveinf_t& entry) { return entry.ivalue[0] == skill_id; });
}

std::int32_t resolve_skill(order_list_t& orders, unit::unit_t& unit, const info::skillinf_t& row, bool turned,
                           const std::shared_ptr<unit::unit_t>& target)
{
    turn_command_t command(&row, 0, {}, 0);
    auto context = std::make_shared<ai_context_t>();
    context->target = target;
    std::shared_ptr<act::action_t> order;
    const bool k116 = has_rule_for(unit, 116, row.id);
    const bool k130 = has_rule_for(unit, 130, row.id);
    return resolve_action(orders, order, unit, turned, command, nullptr, row.flag(0x57, 6) ? 1 : 0, 2, nullptr, nullptr,
                          nullptr, nullptr, &context, k116 ? 1 : -1, k130 ? 1 : -1);
}

// Steps 29-30: the unit turns and uses the skill, then its follow-ups.
std::int32_t use_skill(order_list_t& orders, unit::unit_t& unit, const info::skillinf_t& row, const aimed_skill_t& aimed)
{
    const bool turned = aimed.direction != -1 && aimed.direction != unit.dir;
    if (turned)
        unit.dir = aimed.direction;
    const info::skillinf_t* follow_up = row.flag(0x50, 1) ? pick_follow_up(unit, row) : nullptr;
    const std::int32_t result = resolve_skill(orders, unit, row, turned, aimed.target);
    if (result == 0)
        return 0;
    const bool leaves_no_mark = row.flag(0x53, 0) || (!ai_side::strong_foe(unit) && row.flag(0x55, 5));
    unit.ai().counter_b = leaves_no_mark ? 0 : row.id;
    for (int depth = 0; follow_up && depth < follow_up_chain_limit; ++depth) {
        const info::skillinf_t& next = *follow_up;
        follow_up = next.flag(0x50, 1) ? pick_follow_up(unit, next) : nullptr;
        resolve_skill(orders, unit, next, false, nullptr);
    }
    return result;
}

} // namespace

warp_locator_t& free_locator()
{
    static warp_locator_t locator;
    return locator;
}

std::int32_t try_skill_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                              unit::unit_t* acting, std::int32_t /*pass_kind*/, warp_locator_t& locator, bool blind,
                              std::int32_t candidate_minimum)
{
    choice_streams_t streams{unit.ai().random_2, unit.ai().random_3};
    std::optional<prepared_choice_t> prepared = prepare_candidates(unit, acting, locator, streams);
    if (!prepared)
        return 0;
    std::vector<skill_candidate_t>& candidates = prepared->candidates;
    order_candidates(unit, candidates, candidate_minimum, streams);
    const std::vector<std::int32_t> directions = choice_directions(unit, locator, blind, streams);
    const bool open_row = unit.race && (unit.race->flags69 & 0x40);

    while (!candidates.empty()) {
        std::optional<std::size_t> picked = pick_candidate(candidates, blind);
        if (!picked)
            return 0;
        skill_candidate_t candidate = candidates[*picked];
        candidates.erase(candidates.begin() + std::ptrdiff_t(*picked));
        if (candidate.skill_id != prepared->forced && !draw_use(unit, use_chance(unit, candidate), streams))
            continue;
        if (candidate.row->flag(0x50, 4) && !blind && foes_in_sight(unit)) {
            const std::optional<std::size_t> fallback = fallback_pick(candidates);
            if (!fallback)
                continue;
            candidate = candidates[*fallback];
            candidates.erase(candidates.begin() + std::ptrdiff_t(*fallback));
        }
        const info::skillinf_t& row = *candidate.row;
        if (!open_row && (!locator.accepts_row(row) || !can_use_skill(unit, row)
                          || (blind && row.effect_kind != resolver_kind::attack)))
            continue;
        const aim_switches_t switches{has_rule_for(unit, 116, row.id), has_rule_for(unit, 130, row.id), open_row};
        const aim_t aim{unit, row, locator, prepared->has26, blind,
                        !prepared->has26 && !blind && unit.has_passive_kind(121), {}, {}};
        const std::optional<aimed_skill_t> aimed = aim_skill(aim, acting, directions, turn_record, switches);
        if (!aimed)
            continue;
        if (const std::int32_t result = use_skill(orders, unit, row, *aimed))
            return result;
    }
    return 0;
}

} // namespace orvane::battle::logic
