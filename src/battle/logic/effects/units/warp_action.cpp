#include "battle/logic/effects/units/warp_action.h"

#include "battle/act/action/action.h"
#include "battle/act/parts/warp_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/attack/hug_relocation.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/effects/units/warp_destinations.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    foe_warped_away_text = 169,
    warped_text = 170,
    variant_2_text = 196,
    variant_3_text = 270,
};

constexpr std::int32_t warp_change_kind = -1;
constexpr std::int32_t chosen_target_variant = 1;
constexpr std::uint32_t direction_count = 8;
// Conditions of a companion under which the party keeps its foes where they are.
constexpr std::int32_t companions_stay_ids[] = {condition::ai_countdown, condition::id_of(0x21)};

constexpr std::int32_t judged_use = 0;
constexpr std::int32_t judged_unsuitable = 2;

bool of_party(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_party_bits;
}

bool is_foe(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_foe_bits;
}

// The player's cell when the player stands outside the passages (the searches beside a member
// then take the free cell nearest the player).
std::optional<stratum::cell_pos> player_reference(system_t& system)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    if (!player || !floor || stratum::cell_is_open(floor->view(), unit_corner(*player)))
        return std::nullopt;
    return unit_corner(*player);
}

bool living_companion_keeps_foes(system_t& system)
{
    return system.visit_tracked_units([](unit::unit_t& member) {
        return member.is_alive() && std::any_of(std::begin(companions_stay_ids), std::end(companions_stay_ids),
                                                [&](std::int32_t id) { return member.has_passive_id(id); });
    });
}

} // namespace

bool warp_t::global_before_compute(unit_states_t& targets)
{
    const auto target_of_party = [](const std::unique_ptr<unit_state_t>& target) { return of_party(*target->unit); };
    if (std::any_of(targets.begin(), targets.end(), target_of_party)) {
        std::vector<std::shared_ptr<unit::unit_t>> party;
        if (std::shared_ptr<unit::player_unit_t> player = get_player_unit(*system))
            party.push_back(std::move(player));
        system->visit_tracked_units([&](unit::unit_t& member) { party.push_back(shared_unit(member)); });
        std::map<const unit::unit_t*, std::int32_t> rank;
        for (std::size_t i = 0; i < party.size(); ++i)
            rank.try_emplace(party[i].get(), std::int32_t(i) + 1);
        for (const std::shared_ptr<unit::unit_t>& member : party) {
            const bool listed = std::any_of(targets.begin(), targets.end(),
                                            [&](const std::unique_ptr<unit_state_t>& target) { return target->unit == member; });
            if (member->is_alive() && !listed)
                targets.push_back(std::make_unique<unit_state_t>(member));
        }
        const auto rank_of = [&](const std::unique_ptr<unit_state_t>& target) {
            const auto found = rank.find(target->unit.get());
            return found != rank.end() ? found->second : INT_MAX;
        };
        std::stable_sort(targets.begin(), targets.end(),
                         [&](const auto& a, const auto& b) { return rank_of(a) < rank_of(b); });
    }
    return std::any_of(targets.begin(), targets.end(),
                       [](const std::unique_ptr<unit_state_t>& target) { return target->unit->is_alive(); });
}

bool warp_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (!unit.is_alive() || standing_on_shelter(target))
        return false;
    if (unit::is_player(unit) && dynamic_cast<unit::player_unit_t*>(&unit))
        system->lowers.any_in_box(unit.area, trap_memory_visitor(unit));
    if (of_party(unit) && follow_earlier_member(subject, target))
        return true;
    std::vector<stratum::cell_pos> candidates = warp_mode_cells(*system, row->values[0]);
    prefer_distant_cells(candidates, unit.area);
    keep_fitting_cells(*system, unit, candidates);
    warp_move(*this, subject, target, choose_warp_destination(*system, unit, candidates));
    announce(unit);
    return true;
}

bool warp_t::follow_earlier_member(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    const auto own = std::find_if(order->subjects.begin(), order->subjects.end(),
                                  [&](const act::subject_t& listed) { return &listed == &subject; });
    if (own == order->subjects.end())
        return false;
    const std::int32_t direction =
        std::uint32_t(unit.dir) < direction_count ? (unit.dir + 4) % std::int32_t(direction_count) : -1;
    const placement_request_t request = unit_request(unit);
    const std::optional<stratum::cell_pos> reference = player_reference(*system);
    for (auto earlier = std::make_reverse_iterator(own); earlier != order->subjects.rend(); ++earlier) {
        if (!act::is_party_flags(earlier->flags))
            continue;
        const auto found = system->units.find(std::uint32_t(earlier->serial));
        const auto* member = found != system->units.end() ? dynamic_cast<const unit::unit_t*>(found->second.get())
                                                          : nullptr;
        if (!member)
            continue;
        const cell_search_t beside = find_adjacent_cell(unit_corner(*member), direction, request, 0, reference);
        if (beside.found) {
            warp_move(*this, subject, target, beside.cell);
            return true;
        }
    }
    return false;
}

void warp_t::announce(const unit::unit_t& unit)
{
    std::int32_t text = warped_text;
    if (actor->unit.get() == &unit) {
        const bool variant_texts = !row->flag(85, 1);
        if (variant_texts && row->param == 2)
            text = variant_2_text;
        else if (variant_texts && row->param == 3)
            text = variant_3_text;
        else if (is_foe(unit))
            text = foe_warped_away_text;
    }
    push_show_log<3>(*order, name_line(text, unit));
}

void warp_move(action_t& action, act::subject_t& subject, unit_state_t& target, stratum::cell_pos cell)
{
    unit::unit_t& unit = *target.unit;
    release_hug_of(*action.order, unit, warp_change_kind);
    if (cell == unit_corner(unit)) {
        if (unit::is_player(unit))
            action.system->handled_cell = -1;
    } else {
        unit.area = stratum::box_at(unit.area, cell);
    }
    subject.second_area = act::area_of(unit.area);
    note_relocated_unit(target.unit);
    relocate_hug_partner(*action.order, subject, unit);
    if (is_foe(unit))
        append_suborder(*action.order, std::make_unique<act::warped_foe_so>(std::make_shared<std::uint32_t>(0)));
    if (names_target_object(action.command) && action.row->param == chosen_target_variant)
        subject.ids.push_back(voice::chosen_target);
}

std::int32_t judge_warp(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& /*row*/)
{
    if (candidate.is_inert())
        return judged_unsuitable;
    system_t* system = user.system;
    const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
    if (on_same_party_side(user, candidate)) {
        if (candidate.is_in_pinch())
            return judged_use;
        const bool both_companions = (user.side_flags & candidate.side_flags & unit::side_companion) != 0;
        return both_companions && player && player->is_in_pinch() ? judged_use : judged_unsuitable;
    }
    if (!of_party(user))
        return judged_use;
    if (system && living_companion_keeps_foes(*system))
        return judged_unsuitable;
    if (player && !player->is_in_pinch() && holds_condition_in_reach(candidate))
        return judged_unsuitable;
    return judged_use;
}

} // namespace orvane::battle::logic
