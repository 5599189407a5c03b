#include "battle/logic/choices/ai_candidates.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/skill_targets.h"
#include "battle/logic/ranges/target_filters.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ios>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t opening_skill_kind = 98;
constexpr std::int32_t once_only_kind = 141;
constexpr std::int32_t skill_set_kind = 40;
constexpr std::int32_t basic_reach_id = 0x22000001;
constexpr std::int32_t own_basic_reach_id = 0x22FFFFFF;
constexpr std::uint32_t empty_slot = 0x80000000;

bool row_flag_69(const unit::unit_t& unit, int bit)
{
    return unit.race && ((unit.race->flags69 >> bit) & 1);
}

void report_bad_candidate(std::int32_t skill_id, const char* fault)
{
    static std::set<std::pair<std::int32_t, const char*>> reported;
    if (reported.insert({skill_id, fault}).second)
        logstream::instance() << "battle\\btLogic: error: candidate skill " << std::hex << std::uint32_t(skill_id)
                              << std::dec << ' ' << fault << "; it is not tried" << log_endl;
}

std::vector<skill_candidate_t> listed_candidates(const unit::unit_t& unit)
{
    std::vector<skill_candidate_t> candidates;
    for (const unit::skill_list_entry_t& element : unit.skill_list())
        if (element.entry)
            candidates.push_back({element.entry->skill_id, float(element.entry->value), false, nullptr});
    return candidates;
}

void drop_rows_the_locator_refuses(warp_locator_t& locator, std::vector<skill_candidate_t>& candidates)
{
    if (!locator.restrict_flag())
        return;
    std::erase_if(candidates, [&](const skill_candidate_t& candidate) {
        const info::skillinf_t* row = info::find_skillinf_by_key(candidate.skill_id);
        return row && !locator.accepts_row(*row);
    });
}

std::int32_t opening_skill(const unit::unit_t& unit, const std::vector<skill_candidate_t>& candidates,
                           choice_streams_t& streams)
{
    if (!unit.system || unit.system->en_turns > 1 || !unit.has_passive_kind(opening_skill_kind))
        return 0;
    std::int32_t forced = 0;
    unit.any_passive(opening_skill_kind, [&](const info::passiveinf_t& row) {
        const bool listed = std::ranges::any_of(candidates, [&](const skill_candidate_t& c) { return c.skill_id == row.param; });
        if (listed && random_chance(streams.chance, row.fvalue[0]))
            forced = row.param;
        return forced != 0;
    });
    return forced;
}

void drop_used_once_only_skills(unit::unit_t& unit, std::vector<skill_candidate_t>& candidates)
{
    if (!ai_side::strong_foe(unit) || !unit.has_passive_kind(once_only_kind))
        return;
    std::set<std::int32_t> once_only;
    unit.any_passive(once_only_kind, [&](const info::passiveinf_t& row) {
        once_only.insert(row.param);
        return false;
    });
    if (!dynamic_cast<unit::npc_unit_t*>(&unit)) {
        std::erase_if(candidates, [&](const skill_candidate_t& c) { return once_only.contains(c.skill_id); });
        return;
    }
    ai_t& ai = unit.ai();
    ai.known_ids_on = true;
    std::erase_if(candidates, [&](const skill_candidate_t& c) {
        return once_only.contains(c.skill_id) && ai.known_ids.contains(c.skill_id);
    });
}

std::int32_t candidates_reach(const unit::unit_t& unit, const std::vector<skill_candidate_t>& candidates)
{
    std::vector<std::int32_t> ids;
    for (const skill_candidate_t& candidate : candidates)
        ids.push_back(candidate.skill_id);
    return skills_reach(ids, unit);
}

bool passes_reach_gate(unit::unit_t& unit, unit::unit_t* acting, warp_locator_t& locator,
                       const std::vector<skill_candidate_t>& candidates, std::int32_t reach)
{
    if (ai_side::foe(unit))
        return (acting && box_meets_grown(unit.area, acting->area, reach)) || any_target_in_sight(unit, candidates);
    if (locator.restrict_flag() || !(unit.side_flags & unit::side_companion))
        return true;
    return std::ranges::any_of(unit.system->units, [&](const auto& element) {
        const auto* other = dynamic_cast<const unit::unit_t*>(element.second.get());
        return other && ai_side::foe(*other) && other->get_hp() >= 1.0 && !other->is_inert()
               && box_meets_grown(unit.area, other->area, reach);
    });
}

bool passes_sight_gate(unit::unit_t& unit, const std::vector<skill_candidate_t>& candidates)
{
    const std::int32_t own_reach = unit.basic_skill().range_id;
    const bool reaches_beyond_one_cell = std::ranges::any_of(candidates, [&](const skill_candidate_t& candidate) {
        const info::skillinf_t* row = info::find_skillinf_by_key(candidate.skill_id);
        const std::int32_t reach = !row ? basic_reach_id : row->reach_range == own_basic_reach_id ? own_reach : row->reach_range;
        return reach != basic_reach_id;
    });
    if (!reaches_beyond_one_cell)
        return true;
    const auto player = get_player_unit(*unit.system);
    const unit::sight_t sight = unit.sight_radius();
    if (player && (sight.unlimited || in_reach(unit, player->area, unit_room(unit), {sight.radius})))
        return true;
    return any_target_in_sight(unit, candidates);
}

void expand_first_skill_set(std::vector<skill_candidate_t>& candidates)
{
    const auto set = std::ranges::find_if(candidates, [](const skill_candidate_t& candidate) {
        const info::skillinf_t* row = info::find_skillinf_by_key(candidate.skill_id);
        return row && row->effect_kind == skill_set_kind;
    });
    if (set == candidates.end())
        return;
    const skill_candidate_t parent = *set;
    candidates.erase(set);
    const info::skillinf_t& row = *info::find_skillinf_by_key(parent.skill_id);
    const std::int32_t slots[4] = {row.param, row.values[0], row.values[1], row.values[2]};
    for (int i = 0; i < 4; ++i) {
        if (slots[i] == 0 || std::uint32_t(slots[i]) == empty_slot)
            continue;
        const float sub_weight = row.reals[i];
        candidates.push_back({slots[i], std::isnan(sub_weight) ? parent.weight : parent.weight * sub_weight, parent.carried,
                              nullptr});
    }
}

// Drops the candidates without a row or with a weight that is no number, each logged once.
void look_up_rows(std::vector<skill_candidate_t>& candidates)
{
    std::erase_if(candidates, [](skill_candidate_t& candidate) {
        candidate.row = info::find_skillinf_by_key(candidate.skill_id);
        if (!candidate.row)
            report_bad_candidate(candidate.skill_id, "has no skill row");
        else if (std::isnan(candidate.weight))
            report_bad_candidate(candidate.skill_id, "has a weight that is no number");
        return !candidate.row || std::isnan(candidate.weight);
    });
}

// Moves the candidates the test keeps to the front, swapping each with one from the back.
template <class Test>
void swap_to_front(std::vector<skill_candidate_t>& candidates, Test keeps)
{
    if (candidates.empty())
        return;
    std::size_t front = 0;
    std::size_t back = candidates.size() - 1;
    for (;;) {
        while (front < back && keeps(candidates[front]))
            ++front;
        while (front < back && !keeps(candidates[back]))
            --back;
        if (front >= back)
            return;
        std::swap(candidates[front], candidates[back]);
    }
}

} // namespace

bool any_target_in_sight(unit::unit_t& unit, const std::vector<skill_candidate_t>& candidates)
{
    for (const skill_candidate_t& candidate : candidates) {
        const info::skillinf_t* row = candidate.row ? candidate.row : info::find_skillinf_by_key(candidate.skill_id);
        if (!row)
            continue;
        for (std::int32_t direction = 0; direction < 8; ++direction) {
            const range_targets_t seen = in_sight(*row, unit, direction);
            for (const range_hit_t& hit : seen.hits)
                if (std::ranges::any_of(hit.units, [&](const auto& other) { return other && other.get() != &unit; }))
                    return true;
            if (seen.direction_free)
                break;
        }
    }
    return false;
}

std::optional<std::size_t> fallback_pick(const std::vector<skill_candidate_t>& candidates)
{
    std::vector<std::int32_t> ids;
    for (const skill_candidate_t& candidate : candidates)
        ids.push_back(candidate.skill_id);
    const info::skillinf_t* usable = first_usable_skill(ids);
    if (!usable)
        return std::nullopt;
    const auto found = std::ranges::find(ids, usable->id);
    return std::size_t(found - ids.begin());
}

std::optional<prepared_choice_t> prepare_candidates(unit::unit_t& unit, unit::unit_t* acting,
                                                    warp_locator_t& locator, choice_streams_t& streams)
{
    if (!unit.system || !unit.race)
        return std::nullopt;
    if (!locator.check_flag() && !locator.accepts(unit))
        return std::nullopt;
    locator.record_start(unit);

    prepared_choice_t choice;
    choice.has26 = unit.has_passive_kind(26);
    std::vector<skill_candidate_t>& candidates = choice.candidates;
    candidates = listed_candidates(unit);
    const std::int32_t reach = candidates_reach(unit, candidates);
    drop_rows_the_locator_refuses(locator, candidates);

    std::vector<skill_candidate_t> extras;
    unit.any_passive(123, [&](const info::passiveinf_t& row) {
        extra_skill_entries(row, *unit.system, candidates, extras);
        return false;
    });
    candidates.insert(candidates.end(), extras.begin(), extras.end());

    choice.forced = opening_skill(unit, candidates, streams);
    drop_used_once_only_skills(unit, candidates);
    collect_passive_effects(unit, candidates, streams.chance);

    const bool open_row = row_flag_69(unit, 6);
    if (!open_row && reach != INT_MAX && choice.forced == 0
        && !passes_reach_gate(unit, acting, locator, candidates, reach))
        return std::nullopt;
    if (ai_side::foe(unit) && !ai_side::strong_foe(unit) && !open_row && choice.forced == 0
        && !passes_sight_gate(unit, candidates))
        return std::nullopt;
    if (row_flag_69(unit, 7))
        expand_first_skill_set(candidates);
    look_up_rows(candidates);
    drop_rows_the_locator_refuses(locator, candidates);
    return choice;
}

void order_candidates(unit::unit_t& unit, std::vector<skill_candidate_t>& candidates, std::int32_t candidate_minimum,
                      choice_streams_t& streams)
{
    switch (streams.order.words[1] & 3) {
    case 2:
        std::ranges::reverse(candidates);
        break;
    case 1:
    case 3:
        shuffle_forward(streams.order, std::span(candidates));
        break;
    default:
        break;
    }
    if (ai_side::strong_foe(unit))
        swap_to_front(candidates, [](const skill_candidate_t& c) { return c.weight >= 100.0f && !c.row->flag(0x54, 7); });
    if (candidate_minimum != 2)
        std::erase_if(candidates, [](const skill_candidate_t& c) { return c.weight <= 0.0f && !c.row->flag(0x54, 7); });
    ai_t& ai = unit.ai();
    if (candidates.size() >= std::size_t(std::max(candidate_minimum, 0)) && ai.counter_b != 0) {
        std::erase_if(candidates, [&](const skill_candidate_t& c) { return c.skill_id == ai.counter_b; });
        if (!ai_side::strong_foe(unit) && random_chance(streams.order, 0.2))
            ai.counter_b = 0;
    }
}

std::vector<std::int32_t> choice_directions(unit::unit_t& unit, warp_locator_t& locator, bool blind,
                                            choice_streams_t& streams)
{
    if (locator.restrict_flag())
        return {locator.direction()};
    if (blind)
        return {unit.dir};
    std::vector<std::int32_t> directions{0, 1, 2, 3, 4, 5, 6, 7};
    shuffle_forward(streams.order, std::span(directions));
    if (unit.side_flags & unit::side_party_bits)
        std::stable_partition(directions.begin(), directions.end(), [&](std::int32_t direction) { return direction == unit.dir; });
    return directions;
}

} // namespace orvane::battle::logic
