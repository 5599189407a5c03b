// How a companion steps: into the recent cells of a unit it follows (around a companion ahead
// that would have the cell), off a cell it shares, toward the footprints of the party ahead, to
// a place from which it strikes a foe, and to the place beside its leader farthest from foes.
#include "battle/logic/choices/valet_decision.h"

#include "battle/logic/choices/step_searches.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/unit_searches.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace orvane::battle::logic {
namespace {

constexpr std::size_t footprints_per_unit = 6;

stratum::cell_pos step_cell(stratum::cell_pos from, std::int32_t direction)
{
    const stratum::cell_pos offset = stratum::direction_vector(direction);
    return {from.x + offset.x, from.y + offset.y};
}

std::int32_t city_blocks(stratum::cell_pos a, stratum::cell_pos b)
{
    return stratum::grid_distance(stratum::to_grid_no(a), stratum::to_grid_no(b));
}

bool is_companion(const unit::unit_t& unit)
{
    return (unit.side_flags & unit::side_companion) != 0;
}

bool listed(const std::vector<std::shared_ptr<unit::unit_t>>& units, const unit::unit_t* unit)
{
    return std::ranges::any_of(units, [&](const std::shared_ptr<unit::unit_t>& held) { return held.get() == unit; });
}

} // namespace

std::shared_ptr<unit::unit_t> valet_decision_t::unit_ahead(const unit::unit_t& member, bool player_alive_only,
                                                           bool use_override) const
{
    return leader_of(*unit_.system, member, player_alive_only, true, use_override);
}

bool valet_decision_t::try_step(walk_mode mode, std::int32_t direction, bool forced)
{
    return move_unit(orders_, unit_, {.mode = mode, .avoid_marked = false, .direction = direction, .forced = forced});
}

std::int32_t valet_decision_t::follow_trail(unit::unit_t& followed, bool primary)
{
    const bool away = corner(followed) != own_cell();
    const log_t& memory = followed.controller();
    if (!memory.moved || memory.trail.empty())
        return 0;
    if (leader_cell_known_ && away && stratum::is_adjacent(followed.area, unit_.area))
        return 0;
    stratum::grid_no skip = stratum::to_grid_no(corner(followed));
    if (!away && !(memory.trail.size() >= 2 && memory.trail.front() == skip))
        skip = stratum::no_cell;
    const cell_trail_t trail = memory.trail; // a step of the unit may change what the followed one remembers
    for (const std::int32_t entry : trail) {
        if (entry < 0 || entry == skip)
            continue;
        const stratum::cell_pos cell = stratum::from_grid_no(entry);
        if (!near_area(unit_, cell, 1))
            continue;
        const std::int32_t direction =
            stratum::direction_of_offset({cell.x - unit_.area.x0, cell.y - unit_.area.y0});
        if (direction < 0) {
            if (stratum::is_adjacent(followed.area, unit_.area) && pass_.pass_kind == 2 && ai_.turn_hold_3)
                may_walk_ = false;
            continue;
        }
        if (!can_step(unit_, direction, step_test_mode_))
            continue;
        const walk_mode mode = near_area(followed, cell, 1) && pass_.pass_kind == 1 ? walk_mode::plain : mode_;
        if (primary && !in_corridor_ && step_around_chain(cell, direction, mode))
            return moved;
        if (try_step(mode, direction, true))
            return moved;
    }
    return 0;
}

// The companions ahead, then the first unit ahead of them that is none; a free companion among
// them next to the cell, nearer to it than the one ahead of it is, makes the unit step around.
bool valet_decision_t::step_around_chain(stratum::cell_pos cell, std::int32_t direction, walk_mode mode)
{
    std::vector<std::shared_ptr<unit::unit_t>> chain;
    for (std::shared_ptr<unit::unit_t> ahead = unit_ahead(unit_, true, false);
         ahead && ahead.get() != &unit_ && !listed(chain, ahead.get());) {
        chain.push_back(ahead);
        if (!is_companion(*ahead))
            break;
        ahead = unit_ahead(*ahead, true, false);
    }
    const std::shared_ptr<unit::unit_t> nearest = chain.empty() ? nullptr : chain.front();
    for (std::size_t index = chain.size(); index-- > 0;) {
        unit::unit_t& member = *chain[index];
        if (!is_companion(member) || !can_act_freely(member) || !near_area(member, cell, 1))
            continue;
        if (index + 1 < chain.size()) {
            const stratum::cell_pos before = corner(*chain[index + 1]);
            if (city_blocks(before, cell) < city_blocks(before, corner(member))) {
                for (std::int32_t turn = 1; turn <= 3; ++turn) {
                    std::int32_t first = stratum::rotate_direction(direction, -turn);
                    std::int32_t second = stratum::rotate_direction(direction, turn);
                    if (nearest && city_blocks(step_cell(own_cell(), second), corner(*nearest))
                                       < city_blocks(step_cell(own_cell(), first), corner(*nearest)))
                        std::swap(first, second);
                    for (const std::int32_t aside : {first, second})
                        if (can_step(unit_, aside, step_test_mode_) && try_step(mode, aside, true))
                            return true;
                }
            }
        }
        break;
    }
    return false;
}

// Off a shared cell: the cells next to the acting unit, the unit ahead and the unit behind
// first, the diagonals first within a group (straight ones first while the acting unit faces
// straight).
std::int32_t valet_decision_t::unstack()
{
    const std::shared_ptr<unit::unit_t> ahead = unit_ahead(unit_, true, false);
    const std::shared_ptr<unit::unit_t> behind = follower_of(*unit_.system, unit_, true);
    std::vector<std::int32_t> groups[4];
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        if (!can_step(unit_, direction, step_test_mode_))
            continue;
        const stratum::cell_pos cell = step_cell(own_cell(), direction);
        const std::int32_t score = (acting_ && cell_distance(cell, corner(*acting_)) <= 1 ? 1 : 0)
                                   + (ahead && near_area(*ahead, cell, 1) ? 1 : 0)
                                   + (behind && near_area(*behind, cell, 1) ? 1 : 0);
        groups[score].push_back(direction);
    }
    const bool acting_faces_straight = acting_ && acting_->dir >= 0 && acting_->dir <= 7 && acting_->dir % 2 == 0;
    for (std::int32_t score = 3; score >= 0; --score) {
        std::vector<std::int32_t>& group = groups[score];
        if (group.size() > 1) {
            shuffle_forward(ai_.random_0, std::span(group));
            std::stable_partition(group.begin(), group.end(), stratum::is_diagonal);
            if (acting_faces_straight)
                std::ranges::reverse(group);
        }
        for (const std::int32_t direction : group)
            if (try_step(mode_, direction, false))
                return moved;
    }
    return 0;
}

// Toward the most recent cells of the leader and the party ahead of it, nearest first; the
// acting unit's cells only after the others.
std::int32_t valet_decision_t::footprint_search(bool free_spots_only)
{
    const std::int32_t room = unit_room(unit_);
    std::set<stratum::grid_no> taken;
    std::map<std::int32_t, std::vector<stratum::cell_pos>> tables[2];
    std::vector<std::shared_ptr<unit::unit_t>> visited;
    for (std::shared_ptr<unit::unit_t> member = leader_; member && !listed(visited, member.get());) {
        visited.push_back(member);
        const cell_trail_t& trail = member->controller().trail;
        const std::size_t count = std::min(footprints_per_unit, trail.size());
        for (std::size_t index = 0; index < count; ++index) {
            const stratum::grid_no entry = trail[index];
            if (entry < 0 || !taken.insert(entry).second)
                continue;
            const stratum::cell_pos cell = stratum::from_grid_no(entry);
            const std::int32_t key = cell_distance(own_cell(), cell) + cell_distance(cell, corner(*member));
            tables[member.get() == acting_ ? 1 : 0][key].push_back(cell);
        }
        if (!is_companion(*member))
            break;
        member = unit_ahead(*member, true, false);
    }
    const placement_request_t request = free_spots_only && unit_.race
                                            ? placement_request(*unit_.system, *unit_.race, true)
                                            : placement_request_t{};
    for (auto& table : tables) {
        for (auto& [key, cells] : table) {
            if (room == -1) {
                for (const stratum::cell_pos cell : cells)
                    if (step_toward_box(orders_, unit_, mode_, false, false, stratum::cell_box::single(cell)) != 0)
                        return moved;
                continue;
            }
            if (free_spots_only)
                std::erase_if(cells, [&](stratum::cell_pos cell) { return !is_free_spot(cell, request); });
            bool stays = false;
            for (const stratum::cell_pos cell : cells) {
                const std::int32_t result =
                    step_toward_box(orders_, unit_, mode_, false, false, stratum::cell_box::single(cell));
                if (result == 1)
                    return moved;
                stays = stays || result == -1;
            }
            if (stays)
                return 0;
        }
    }
    return 0;
}

// A cell next to the unit and to the leader from which the unit's basic attack reaches a foe.
std::int32_t valet_decision_t::attack_place(move_mode step_mode, const std::vector<std::int32_t>& stride)
{
    std::vector<stratum::cell_pos> candidates;
    for (const std::int32_t direction : stride) {
        if (!can_step(unit_, direction, step_mode))
            continue;
        const stratum::cell_pos cell = step_cell(own_cell(), direction);
        if (cell_distance(cell, corner(*leader_)) > 1)
            continue;
        const stratum::cell_box kept = unit_.area;
        unit_.area = moved_box(kept, direction);
        const bool reaches_foe = find_foe_in_basic_reach(unit_) != nullptr;
        unit_.area = kept;
        if (reaches_foe)
            candidates.push_back(cell);
    }
    if (candidates.empty())
        return 0;
    if (unit_.race && (unit_.race->place_flags & notes_threats_flag)) {
        std::vector<foe_distance_step_t> steps;
        for (const stratum::cell_pos cell : candidates) {
            const std::int32_t direction =
                stratum::direction_of_offset({cell.x - unit_.area.x0, cell.y - unit_.area.y0});
            if (direction >= 0 && can_step(unit_, direction, step_mode))
                steps.push_back({direction, FLT_MAX, float(cell.x), float(cell.y)});
        }
        if (step_away_from_foes(std::move(steps)))
            return moved;
    }
    shuffle_forward(ai_.random_0, std::span(candidates));
    std::stable_partition(candidates.begin(), candidates.end(), [&](stratum::cell_pos cell) { return cell_distance(cell, own_cell()) <= 1; });
    for (const stratum::cell_pos cell : candidates)
        if (step_toward_box(orders_, unit_, mode_, false, false, stratum::cell_box::single(cell)) != 0)
            return moved;
    return 0;
}

// The places beside the leader (in a passage only in line with it) and staying, farthest from
// the foes.
std::int32_t valet_decision_t::beside_leader(move_mode step_mode, const std::vector<std::int32_t>& stride)
{
    std::vector<foe_distance_step_t> steps;
    const stratum::cell_box& leader_box = leader_->area;
    const bool in_room = unit_room(unit_) != -1;
    if (unit_.area != leader_box) {
        for (const std::int32_t direction : stride) {
            const stratum::cell_box box = moved_box(unit_.area, direction);
            if (!stratum::is_adjacent(box, leader_box))
                continue;
            if (!in_room && box.x0 != leader_box.x0 && box.y0 != leader_box.y0)
                continue;
            if (!can_step(unit_, direction, step_mode) || box_has_marked_object(*unit_.system, box))
                continue;
            steps.push_back({direction, FLT_MAX, float(box.x0), float(box.y0)});
        }
    }
    steps.push_back({-1, FLT_MAX, float(unit_.area.x0), float(unit_.area.y0)});
    return step_away_from_foes(std::move(steps)) ? moved : 0;
}

bool valet_decision_t::step_away_from_foes(std::vector<foe_distance_step_t> steps)
{
    for (const auto& [id, object] : unit_.system->units) {
        const auto* foe = dynamic_cast<const unit::unit_t*>(object.get());
        if (!foe || !foe->is_alive() || !(foe->side_flags & unit::side_foe_bits))
            continue;
        const stratum::grid_point centre = stratum::cell_center(foe->area);
        for (foe_distance_step_t& step : steps) {
            const float dx = step.x - centre.x;
            const float dy = step.y - centre.y;
            step.squared_distance = std::min(step.squared_distance, dx * dx + dy * dy);
        }
    }
    if (steps.empty())
        return false;
    shuffle_forward(ai_.random_0, std::span(steps));
    const auto farthest = std::ranges::max_element(steps, {}, &foe_distance_step_t::squared_distance);
    if (farthest->direction < 0)
        return false;
    if (try_step(mode_, farthest->direction, false))
        return true;
    std::ranges::stable_sort(steps, std::ranges::greater{}, &foe_distance_step_t::squared_distance);
    for (const foe_distance_step_t& step : steps) {
        if (step.direction < 0)
            break;
        if (try_step(mode_, step.direction, false))
            return true;
    }
    return false;
}

} // namespace orvane::battle::logic
