#include "battle/logic/candidates/ai_targets.h"

#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/ranges/range_table.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/target_filters.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t extra_skills_kind = 123;
constexpr std::int32_t forbidden_targets_kind = 121;
constexpr std::int32_t follow_up_kind = 50;

bool names_skill(std::int32_t id)
{
    return id != 0 && id != info::unset_int;
}

bool extra_entry_applies(const info::passiveinf_t& row, system_t& system)
{
    if (!std::isfinite(row.fvalue[2]))
        return false;
    const auto holder_alive = [&] {
        return std::ranges::any_of(system.units, [&](const auto& element) {
            const auto* unit = dynamic_cast<const unit::unit_t*>(element.second.get());
            return unit && unit->race && unit->race->id == row.param && unit->get_hp() >= 1.0;
        });
    };
    switch (std::int32_t(row.fvalue[2] + 0.1f)) {
    case 0:
        return true;
    case 1:
        return (system.mode_kind & 0xFF) == (row.param & 0xFF);
    case 2:
        return holder_alive();
    case 3:
        return !holder_alive();
    default:
        return false;
    }
}

// Removes the option's targets the test selects and their cells.
template <class Test>
void drop_targets(aim_options_t& options, Test selects)
{
    for (aim_option_t& option : options)
        std::erase_if(option.targets, [&](const std::shared_ptr<unit::unit_t>& target) {
            if (!target || !selects(*target))
                return false;
            remove_box(option.cells, target->area);
            return true;
        });
}

// The options holding a qualifying target, each with the entries the test keeps.
template <class Qualifies>
aim_options_t keep_options(const aim_options_t& options, Qualifies qualifies)
{
    aim_options_t kept;
    for (const aim_option_t& option : options) {
        const auto found = std::ranges::find_if(option.targets, [&](const auto& target) { return target && qualifies(*target); });
        if (found == option.targets.end())
            continue;
        kept.push_back(option);
        kept.back().matched = *found;
    }
    return kept;
}

// The same, each option's target then chosen among all its qualifying entries (`same_distance`:
// only those as far from the user as the first).
template <class Qualifies>
aim_options_t keep_options_choosing(const aim_t& aim, const aim_options_t& options, Qualifies qualifies,
                                    bool same_distance)
{
    aim_options_t kept;
    for (const aim_option_t& option : options) {
        shared_units_t candidates;
        std::int32_t first_distance = 0;
        for (const auto& target : option.targets) {
            if (!target || !qualifies(*target))
                continue;
            const std::int32_t distance = stratum::corner_step_distance(aim.user.area, target->area);
            if (candidates.empty())
                first_distance = distance;
            else if (same_distance && distance != first_distance)
                continue;
            candidates.push_back(target);
        }
        if (candidates.empty())
            continue;
        kept.push_back(option);
        kept.back().matched = choose_target(aim, candidates);
    }
    return kept;
}

} // namespace

namespace ai_side {
bool player(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_player;
}
bool companion(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_companion;
}
bool strong_foe(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_strong_foe;
}
std::uint32_t party(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_party_bits;
}
std::uint32_t foe(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_foe_bits;
}
} // namespace ai_side

bool aim_t::is_excluded_target(const unit::unit_t* unit) const
{
    return std::ranges::binary_search(excluded, unit);
}

void extra_skill_entries(const info::passiveinf_t& row, system_t& system, std::vector<skill_candidate_t>& candidates,
                         std::vector<skill_candidate_t>& extras)
{
    if (!extra_entry_applies(row, system))
        return;
    const std::int32_t removed_id = row.ivalue[0];
    const std::int32_t added_id = row.ivalue[1];
    bool carried = false;
    if (names_skill(removed_id))
        std::erase_if(candidates, [&](const skill_candidate_t& candidate) {
            if (candidate.skill_id != removed_id)
                return false;
            carried = carried || candidate.carried;
            return true;
        });
    if (names_skill(added_id))
        extras.push_back({added_id, row.fvalue[0], carried});
}

bool check_passive_kind121(const unit::unit_t& user, std::int32_t skill_id, const unit::unit_t& target)
{
    if (!target.race)
        return false;
    const std::int32_t id = target.race->id;
    return user.any_passive(forbidden_targets_kind, [&](const info::passiveinf_t& row) {
        if (row.param != skill_id)
            return false;
        for (const std::int32_t value : row.ivalue)
            if (value != info::unset_int && value == id)
                return true;
        for (const float value : row.fvalue)
            if (std::isfinite(value) && std::trunc(value) == double(id))
                return true;
        return false;
    });
}

bool skill_target_filter(const aim_t& aim, const unit::unit_t& target)
{
    if (aim.row.flag(0x50, 0) && ai_side::companion(target))
        return false;
    if (!aim.has26) {
        if (!ai_side::companion(aim.user)) {
            if (target.is_inert())
                return false;
        } else if ((aim.row.flag(0x51, 6) && ai_side::player(target)) || (aim.locator.check_flag() && target.is_inert())) {
            return false;
        }
    }
    return !(aim.k121 && check_passive_kind121(aim.user, aim.row.id, target));
}

bool skill_target_filter_in_sight(const aim_t& aim, const unit::unit_t& target)
{
    if (!skill_target_filter(aim, target))
        return false;
    if (aim.blind)
        return true;
    const unit::sight_t sight = aim.user.sight_radius();
    return sight.unlimited || in_reach(aim.user, target.area, unit_room(aim.user), {sight.radius});
}

void drop_kind121_targets(const aim_t& aim, aim_options_t& options)
{
    drop_targets(options, [&](const unit::unit_t& target) { return check_passive_kind121(aim.user, aim.row.id, target); });
}

void passive_target_rule(const aim_t& aim, aim_options_t& options, std::int32_t kind)
{
    drop_targets(options, [&](const unit::unit_t& target) {
        return aim.user.any_passive(kind, [&](const info::passiveinf_t& row) {
            return row.ivalue[0] == aim.row.id && target.has_passive_id(row.param) == (row.ivalue[1] != 0);
        });
    });
}

bool targets_accepted_by_effects(const aim_t& aim, unit::unit_t& target)
{
    for (const info::skillinf_t* row : collect_skill_rows(aim.row))
        if (cached_class_test(aim.user, &target, *row, aim.effect_answers[row]) == 2)
            return false;
    return true;
}

aim_options_t pick_hold_partner(const aim_t& aim, const aim_options_t& options)
{
    std::shared_ptr<unit::unit_t> partner = aim.user.hug.held_unit();
    if (!partner)
        partner = aim.user.hug.holder_unit();
    if (!partner || aim.is_excluded_target(partner.get()))
        return {};
    return keep_options(options, [&](const unit::unit_t& target) { return &target == partner.get(); });
}

aim_options_t pick_player(const aim_t& aim, const aim_options_t& options)
{
    const auto player = aim.user.system ? get_player_unit(*aim.user.system) : nullptr;
    if (!player)
        return {};
    return keep_options(options, [&](const unit::unit_t& target) { return &target == player.get(); });
}

aim_options_t pick_companion(const aim_t& aim, const aim_options_t& options)
{
    if (!aim.user.system)
        return {};
    shared_units_t tracked;
    collect_tracked_units_shared(*aim.user.system, tracked);
    if (std::ranges::none_of(tracked, [](const auto& unit) { return unit && ai_side::companion(*unit) && unit->is_alive(); }))
        return {};
    return keep_options_choosing(
        aim, options,
        [&](unit::unit_t& target) {
            return ai_side::companion(target) && !aim.is_excluded_target(&target) && targets_accepted_by_effects(aim, target);
        },
        true);
}

aim_options_t pick_npc_target(const aim_t& aim, const aim_options_t& options)
{
    return keep_options_choosing(
        aim, options,
        [&](unit::unit_t& target) {
            return (target.side_flags & unit::side_foe_bits) && !target.is_inert() && !aim.is_excluded_target(&target)
                   && targets_accepted_by_effects(aim, target);
        },
        false);
}

aim_options_t pick_any_target(const aim_t& aim, const aim_options_t& options)
{
    return keep_options_choosing(
        aim, options,
        [&](unit::unit_t& target) {
            return &target != &aim.user && !aim.is_excluded_target(&target) && targets_accepted_by_effects(aim, target);
        },
        false);
}

aim_options_t pick_flagged_target(const aim_t& aim, const aim_options_t& options)
{
    return keep_options(options, [&](unit::unit_t& target) {
        return (target.side_flags & unit::side_strong_foe) && !aim.is_excluded_target(&target)
               && targets_accepted_by_effects(aim, target);
    });
}

std::int32_t kin_class(std::int32_t unit_row_id)
{
    return (unit_row_id >= 300 ? unit_row_id - 200 : unit_row_id) / 10;
}

std::shared_ptr<unit::unit_t> choose_target(const aim_t& aim, const shared_units_t& entries)
{
    if (entries.size() <= 1)
        return entries.empty() ? nullptr : entries.front();
    if (aim.has26 || aim.blind)
        return pick_target_by_reach(aim, entries, false);
    const std::int32_t own = aim.user.race ? kin_class(aim.user.race->id) : -1;
    const auto of_own = [&](const std::shared_ptr<unit::unit_t>& entry) {
        return entry && entry->race && kin_class(entry->race->id) == own;
    };
    const std::size_t own_count = std::size_t(std::ranges::count_if(entries, of_own));
    if (own_count == 0 || own_count == entries.size())
        return pick_target_by_reach(aim, entries, true);
    shared_units_t others;
    std::ranges::copy_if(entries, std::back_inserter(others), [&](const auto& entry) { return !of_own(entry); });
    return others.size() == 1 ? others.front() : pick_target_by_reach(aim, others, true);
}

std::shared_ptr<unit::unit_t> pick_target_by_reach(const aim_t& aim, const shared_units_t& entries, bool nearest_allowed)
{
    if (entries.empty())
        return nullptr;
    if (nearest_allowed && (ai_side::companion(aim.user) || range_row_flag(aim.row))) {
        const unit_preference_t nearest{{}, stratum::cell_center(aim.user.area), aim.user.dir, aim.user.area};
        auto found = preferred_unit(entries, nearest);
        if (found && found.get() != &aim.user)
            return found;
    }
    const std::uint32_t low_word = aim.user.ai().random_1.next();
    return entries[low_word % entries.size()];
}

bool range_row_flag(const info::skillinf_t& row)
{
    const rangeinf_t* range = rangeinf_t::find({row.reach_range, {}, false}, 1);
    return range && range->has(range_projectile);
}

const info::skillinf_t* pick_follow_up(unit::unit_t& user, const info::skillinf_t& row)
{
    for (const info::skillinf_t* effect : collect_skill_rows(row)) {
        if (effect->effect_kind != follow_up_kind || effect->param == row.id)
            continue;
        const info::skillinf_t* first = names_skill(effect->param) ? info::find_skillinf_by_key(effect->param) : nullptr;
        const info::skillinf_t* second = names_skill(effect->values[0]) ? info::find_skillinf_by_key(effect->values[0]) : nullptr;
        if (first && second)
            return random_chance(user.ai().random_2, 0.5) ? second : first;
        return first ? first : second;
    }
    return nullptr;
}

} // namespace orvane::battle::logic
