// A companion's decision in one pass: catching up by a warp when it fell behind, the footsteps
// of the units ahead, getting off a shared cell, a skill, a place beside its leader and closing
// up on the leader, with a late skill when the skill had to wait.
#include "battle/logic/choices/valet_decision.h"

#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/choices/step_searches.h"
#include "battle/logic/choices/warpable.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/meddling.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/ranges/unit_searches.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <tuple>

namespace orvane::battle::logic {
namespace {

constexpr std::int32_t restraining_kind = 52;
constexpr std::int32_t crowded_mode = 3;
// The command ids the player's commands leave in its controller: standing still.
constexpr std::uint32_t stand_still_command = 0x10000082;

bool held_by_living_unit(const unit::unit_t& unit)
{
    const std::shared_ptr<unit::unit_t> holder = unit.hug.holder_unit();
    return holder && holder->is_alive();
}

bool holds_unit(const unit::unit_t& unit)
{
    return unit.hug.held_unit() != nullptr;
}

// The player's command of this turn keeps its companions from seeking a foe: a skill command,
// or standing still.
bool command_holds_companions(unit::unit_t* acting)
{
    const auto* pc = acting ? dynamic_cast<const pc_t*>(&acting->controller()) : nullptr;
    return pc && (pc->command_row != nullptr || pc->command_id == stand_still_command);
}

std::vector<std::int32_t> stride_of(const unit::unit_t& unit)
{
    if (unit_room(unit) != -1)
        return {0, 1, 2, 3, 4, 5, 6, 7};
    return {0, 2, 4, 6};
}

} // namespace

valet_decision_t::valet_decision_t(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                   unit::unit_t* acting, const selection_pass_t& pass)
    : selection_call_t(orders, turn_record, unit, acting, pass),
      step_test_mode_(pass.pass_kind == 2 ? move_mode::solid : move_mode::ground)
{
}

std::int32_t valet_decision_t::decide()
{
    if (!unit_.system)
        return 0;
    work_out_values();
    if (!leader_ || !catch_up_allowed())
        return 0;
    if (in_hug_ || (stacked_.empty() && catch_up_)) {
        may_walk_ = false;
    } else {
        may_walk_ = free_;
        if (const std::int32_t result = follow_or_stay())
            return result;
    }
    const std::int32_t mark = unit_.check_controller_mark();
    if (mark < 0)
        return 0;
    if (mark > 0)
        may_walk_ = false;
    if (far_ && may_walk_ && pass_.allowance >= 2 && !near_leader_ && !blind())
        if (const std::int32_t result = follow_leader(false))
            return result;
    if (const std::int32_t result = skill_phase())
        return result;
    if (!may_walk_ && pass_.allowance >= 2)
        may_walk_ = free_unmarked_;
    if (may_walk_ || (free_ && !stacked_.empty())) {
        const std::int32_t result = !blind() && near_leader_ ? near_leader_steps() : closing_up();
        if (result != 0)
            return result;
    }
    return late_skill();
}

void valet_decision_t::work_out_values()
{
    in_hug_ = holds_unit(unit_) || held_by_living_unit(unit_);
    free_ = pass_.may_move && !in_hug_ && pass_.allowance != 1 && can_act_freely(unit_);
    mark_ = unit_.check_controller_mark();
    free_unmarked_ = free_ && mark_ == 0;
    leader_ = unit_ahead(unit_, false, false);
    if (!leader_ && acting_)
        leader_ = shared_unit(*acting_);
    if (!leader_)
        return;
    const stratum::grid_no leader_cell = stratum::to_grid_no(corner(*leader_));
    leader_cell_known_ = leader_cell != stratum::no_cell && ai_.value_a == std::uint32_t(leader_cell);
    if (!leader_cell_known_)
        ai_.value_a = no_cell_index;
    in_corridor_ = floor_cells_t(*unit_.system).in_corridor(own_cell());
    near_leader_ = stratum::is_adjacent(leader_->area, unit_.area);
    if (near_leader_ && in_corridor_ && leader_->area.is_single() && unit_.area.is_single()
        && leader_->area.x0 != unit_.area.x0 && leader_->area.y0 != unit_.area.y0)
        near_leader_ = false;
    collect_units_on_same_cell(*unit_.system, unit_, stacked_);
    std::ranges::reverse(stacked_);
    if (acting_ && acting_ != &unit_ && corner(*acting_) == own_cell())
        stacked_.push_back(shared_unit(*acting_));
}

// Whether the pass goes on: a special pass only lets a companion warp to the companion ahead
// of it after that one's remembered point moved.
bool valet_decision_t::catch_up_allowed()
{
    const data::capture_record_t& record = data::capture_record();
    if (pass_.allowance == 3) {
        if (!pass_.may_use_skills || pass_.first_companion)
            return false;
        std::shared_ptr<unit::unit_t> ahead = unit_ahead(unit_, true, true);
        if (!ahead || !(ahead->side_flags & unit::side_companion) || !ahead->race
            || !record.find_race(ahead->race->id) || record.races_stamp == ai_.capture_mark_2)
            return false;
        catch_up_ = true;
        warp_target_ = std::move(ahead);
        free_ = free_unmarked_ = false;
    } else {
        catch_up_ = !pass_.first_companion && record.catch_up && record.own.stamp != ai_.capture_mark_1;
    }
    if (in_hug_)
        catch_up_ = false;
    return true;
}

// The footsteps, getting off a shared cell, then staying beside the leader or following its
// footprints. Only a unit free to move steps.
std::int32_t valet_decision_t::follow_or_stay()
{
    if (free_) {
        for (const std::shared_ptr<unit::unit_t>& other : stacked_)
            if (const std::int32_t result = follow_trail(*other, true))
                return result;
        if (corner(*leader_) != own_cell())
            if (const std::int32_t result = follow_trail(*leader_, false))
                return result;
        if (!stacked_.empty())
            if (const std::int32_t result = unstack())
                return result;
    }
    if (near_leader_ || pass_.allowance == 1) {
        if ((stacked_.empty() && !leader_->controller().moved) || pass_.pass_kind == 2) {
            staying_ = true;
            return 0;
        }
    }
    if ((mark_ < 0 && cell_distance(own_cell(), corner(*leader_)) > 2) || blind()) {
        far_ = true;
        return 0;
    }
    const bool free_spots_only = unit_room(unit_) != -1 && basic_target_in_mode3();
    if (free_spots_only || leader_cell_known_)
        if (own_cell() != corner(*leader_) && stratum::is_adjacent(unit_.area, leader_->area))
            return 0;
    return free_ ? footprint_search(free_spots_only) : 0;
}

std::int32_t valet_decision_t::skill_phase()
{
    const bool catch_up_now = catch_up_ && stacked_.empty();
    if (!pass_.may_use_skills)
        return 0;
    if (pass_.allowance < 2 && !catch_up_now && !near_leader_ && !basic_target_in_mode3())
        return 0;
    if (pass_.pass_kind == 2 && ai_.turn_hold_3)
        return 0;
    if ((pass_.allowance == 3 && !catch_up_) || unit_.system->world.sacrifice_state != 0)
        return 0;
    late_skill_ = true;
    if (!stacked_.empty() || pass_.allowance < 1 || !can_use_skills(unit_))
        return 0;
    const std::shared_ptr<meddling_record_t> meddling =
        catch_up_ ? acquire_cell_path() : push_cell_path(ai_.gate_queue);
    const std::shared_ptr<unit::unit_t> self = shared_unit(unit_);
    std::int32_t result = 0;
    if (warp_target_) {
        warpable_t locator(warp_target_, self);
        result = use_skill(locator);
    } else if (pass_.allowance < 2 && catch_up_now && acting_) {
        warpable_t locator(warpable_t::own_point_t{}, shared_unit(*acting_), self);
        result = use_skill(locator);
    } else {
        warpable_t locator;
        result = use_skill(locator);
    }
    if (result == 0)
        late_skill_ = false;
    return result;
}

// Beside the leader: a place from which a foe is in reach, else (restrained, wary or sharing a
// cell) the place beside the leader farthest from the foes.
std::int32_t valet_decision_t::near_leader_steps()
{
    const bool restrained = unit_.has_passive_kind(restraining_kind) || unit_.system->world.sacrifice_state != 0;
    const move_mode step_mode = pass_.pass_kind == 2 || catch_up_ ? move_mode::solid : move_mode::party;
    const std::vector<std::int32_t> stride = stride_of(unit_);
    const bool wary = unit_.race && (unit_.race->place_flags & notes_threats_flag);
    if (!restrained) {
        if (!(staying_ && pass_.pass_kind == 2) && !command_holds_companions(acting_) && !find_foe_in_basic_reach(unit_))
            if (const std::int32_t result = attack_place(step_mode, stride))
                return result;
        if (!wary && stacked_.empty())
            return 0;
    }
    return beside_leader(step_mode, stride);
}

std::int32_t valet_decision_t::closing_up()
{
    if (!may_walk_ || pass_.allowance < 2 || near_leader_)
        return 0;
    if (blind()) {
        std::vector<step_record_t> steps = shuffled_steps(unit_);
        std::stable_partition(steps.begin(), steps.end(), [&](const step_record_t& step) { return step.direction == unit_.dir; });
        return try_steps_plain(orders_, unit_, mode_, steps) ? moved : 0;
    }
    return in_corridor_ ? 0 : follow_leader(late_skill_);
}

std::int32_t valet_decision_t::late_skill()
{
    if (!late_skill_ || pass_.allowance < 1 || !can_use_skills(unit_))
        return 0;
    // A companion sharing its cell keeps its skill for the pass that lets it step off first: used
    // in a skills-only pass, it would end its turn there and the turn with two units on one cell.
    if (!stacked_.empty() && pass_.allowance == 1)
        return 0;
    const std::shared_ptr<meddling_record_t> meddling = push_cell_path(ai_.gate_queue);
    warpable_t locator;
    return use_skill(locator);
}

std::int32_t valet_decision_t::use_skill(warp_locator_t& locator)
{
    const std::int32_t result =
        try_skill_action(orders_, turn_record_, unit_, acting_, pass_.pass_kind, locator, blind(), 2);
    if (result != 0)
        std::tie(ai_.capture_mark_1, ai_.capture_mark_2) = capture_stamps();
    return result;
}

std::int32_t valet_decision_t::follow_leader(bool allow_skill)
{
    const std::int32_t room = unit_room(unit_);
    const bool reach = in_reach(unit_, leader_->area, room, {sight_.radius, blind()});
    bool reached = false;
    if (room != -1)
        return chase(orders_, unit_, mode_, true, false, reach, room, leader_->area, reached) != 0 ? moved : 0;
    if (chase(orders_, unit_, mode_, true, true, reach, -1, leader_->area, reached) != 0)
        return moved;
    if (reached && allow_skill && pass_.allowance > 0 && can_use_skills(unit_)) {
        const std::shared_ptr<meddling_record_t> meddling = push_cell_path(ai_.gate_queue);
        warpable_t locator;
        if (const std::int32_t result = use_skill(locator))
            return result;
    }
    const std::int32_t wandered = wander(orders_, unit_, mode_);
    if (wandered != 0)
        return wandered > 0 ? moved : 0;
    return chase(orders_, unit_, mode_, false, false, reach, -1, leader_->area, reached) != 0 ? moved : 0;
}

bool valet_decision_t::basic_target_in_mode3() const
{
    if (unit_.system->mode_kind != crowded_mode)
        return false;
    const unit::basic_skill_t& basic = unit_.basic_skill();
    if (!basic.row)
        return false;
    const bool holds_partner = !held_by_living_unit(unit_) && holds_unit(unit_);
    return find_skill_target(unit_, *basic.row, sight_.radius, holds_partner) != nullptr;
}

std::int32_t select_valet_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass)
{
    return valet_decision_t(orders, turn_record, unit, acting, pass).decide();
}

} // namespace orvane::battle::logic
