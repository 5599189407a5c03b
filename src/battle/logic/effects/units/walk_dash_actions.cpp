#include "battle/logic/effects/units/walk_dash_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/attack/hug_relocation.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t pinned_text = 279;

bool holds(const stratum::cell_box& box, stratum::cell_pos cell)
{
    return cell.x >= box.x0 && cell.x < box.x1 && cell.y >= box.y0 && cell.y < box.y1;
}

stratum::cell_pos corner(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0};
}

stratum::cell_pos plus(stratum::cell_pos a, stratum::cell_pos b)
{
    return {a.x + b.x, a.y + b.y};
}

std::int32_t king_steps(stratum::cell_pos a, stratum::cell_pos b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

move_mode own_mode(const unit::unit_t& unit)
{
    return unit::is_player(unit) ? move_mode::player : move_mode::party;
}

// How many cells the row asks for; an unset count moves nothing, a longer one than the floor
// ends at its edge.
std::int32_t asked_cells(const info::skillinf_t& row)
{
    return is_set(row.param) ? std::clamp(row.param, 0, longest_floor_line()) : 0;
}

// A pinned unit is told so with battle text 279 and moves nowhere.
bool refuse_pinned(act::action_t& order, const unit::unit_t& unit, const info::skillinf_t& row)
{
    if (!is_held(unit))
        return false;
    text_message_t message = named_message(pinned_text, unit);
    skill_tag(message, row.id);
    push_show_log<3>(order, narrow_text(message));
    return true;
}

} // namespace

std::shared_ptr<unit::unit_t> find_tracked_at(system_t& system, stratum::cell_pos cell)
{
    std::shared_ptr<unit::unit_t> found;
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (!found && unit.is_alive() && holds(unit.area, cell))
            found = shared_unit(unit);
    });
    return found;
}

bool tracked_at(system_t& system, stratum::cell_pos cell)
{
    bool found = false;
    system.visit_tracked_units([&](unit::unit_t& unit) { found = found || holds(unit.area, cell); });
    return found;
}

bool walk_t::global_before_compute(unit_states_t& /*targets*/)
{
    unit::unit_t& walker = *actor->unit;
    if (refuse_pinned(*order, walker, *row))
        return false;
    const stratum::cell_pos start = corner(walker);
    const stratum::cell_pos step = stratum::direction_vector(walker.dir);
    const std::int32_t cells = asked_cells(*row);

    stratum::cell_pos planned = start;
    for (std::int32_t count = 0; count < cells && can_enter_at(walker, own_mode(walker), plus(planned, step)); ++count)
        planned = plus(planned, step);
    while (planned != start && tracked_at(*system, planned))
        planned = {planned.x - step.x, planned.y - step.y};

    std::map<std::int32_t, std::pair<std::shared_ptr<unit::unit_t>, stratum::cell_box>> party;
    for (const auto& [id, object] : system->units)
        if (const auto unit = std::dynamic_pointer_cast<unit::unit_t>(object);
            unit && unit.get() != &walker && ally_bits(*unit) != 0)
            party.try_emplace(unit->unit_id, unit, unit->area);

    for (std::int32_t count = 0; count < cells; ++count) {
        const stratum::cell_pos next = plus(corner(walker), step);
        if (!can_enter_at(walker, move_mode::solid, next)) {
            const std::shared_ptr<unit::unit_t> companion = find_tracked_at(*system, next);
            if (!companion)
                break;
            const stratum::cell_box kept = companion->area;
            companion->area = stratum::box_at(companion->area, corner(walker));
            if (!can_enter_at(walker, move_mode::solid, next)) {
                companion->area = kept;
                break;
            }
        }
        walker.area = stratum::box_at(walker.area, next);
    }

    std::map<std::int32_t, stratum::cell_box> pushed;
    const bool went_further = king_steps(start, planned) < king_steps(start, corner(walker));
    if (went_further)
        planned = corner(walker);
    for (auto& [id, saved] : party) {
        auto& [unit, box] = saved;
        if (unit->area == box)
            continue;
        if (went_further && !unit::is_player(*unit))
            pushed.emplace(id, unit->area);
        unit->area = box;
    }
    if (planned == start)
        return false;
    actor->forced_move = std::make_unique<forced_move_t>(
        forced_move_t{king_steps(start, planned), 1, start, std::move(pushed)});
    return true;
}

bool dash_t::global_before_compute(unit_states_t& targets)
{
    unit::unit_t& dasher = *actor->unit;
    if (refuse_pinned(*order, dasher, *row))
        return !targets.empty();
    const stratum::cell_pos start = corner(dasher);
    step_ = stratum::direction_vector(dasher.dir);
    cells_ = asked_cells(*row);
    const stratum::cell_box target_box{order->target_box[0], order->target_box[1], order->target_box[2],
                                       order->target_box[3]};
    landing_ = start;
    for (std::int32_t count = 0; count < cells_; ++count) {
        const stratum::cell_pos next = plus(landing_, step_);
        if (holds(target_box, next) || !can_enter_at(dasher, own_mode(dasher), next))
            break;
        landing_ = next;
        system->dash_trail.push_back({stratum::box_at(dasher.area, next), 0});
    }
    if (landing_ == start)
        return !targets.empty();
    dasher.area = stratum::box_at(dasher.area, landing_);
    order->user.second_area = act::area_of(dasher.area);
    if (is_set(row->values[0]) && row->values[0] != 0)
        append_suborder(*order, std::make_unique<act::dash_actor_t>(dasher.unit_id, dasher.dir, landing_.x, landing_.y,
                                                                    std::uint8_t(dasher.side_flags & 1),
                                                                    dasher.unit_id));
    relocate_hug_partner(*order, dasher);
    if (unit::is_player(dasher)) {
        std::vector<std::shared_ptr<unit::unit_t>> companions;
        system->visit_tracked_units([&](unit::unit_t& unit) { companions.push_back(shared_unit(unit)); });
        for (const auto& companion : companions)
            dash_path(*companion);
    }
    return !targets.empty();
}

void dash_t::dash_path(unit::unit_t& companion)
{
    if (corner(companion) != landing_)
        return;
    bool found = false;
    for (std::int32_t count = 0; count < cells_ && !found; ++count) {
        landing_ = {landing_.x - step_.x, landing_.y - step_.y};
        found = can_enter(companion, move_mode::ground, stratum::box_at(companion.area, landing_));
    }
    if (!found)
        return;
    const auto [entry, added] = order->moving_views.try_emplace(companion.unit_id, companion);
    act::unit_t& view = entry->second;
    if (added) {
        if (order->user.serial == companion.unit_id)
            view.first_area = order->user.first_area;
        for (auto subject = order->subjects.rbegin(); subject != order->subjects.rend(); ++subject)
            if (subject->serial == companion.unit_id) {
                view.first_area = subject->first_area;
                break;
            }
    }
    companion.area = stratum::box_at(companion.area, landing_);
    view.second_area = act::area_of(companion.area);
    append_suborder(*order, std::make_unique<act::dash_actor_t>(companion.unit_id, companion.dir, landing_.x,
                                                                landing_.y, std::uint8_t(0), companion.unit_id));
}

} // namespace orvane::battle::logic
