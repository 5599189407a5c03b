// An enemy's decision in one pass: a skill while it is engaged, else pursuit, flight, a patrol
// round its room, wandering a passage or heading for the room's exit, and a late skill when its
// skill phase was put off.
#include "battle/logic/choices/selection_call.h"

#include "battle/logic/choices/ai_skill_choice.h"
#include "battle/logic/choices/enemy_patrol.h"
#include "battle/logic/choices/step_searches.h"
#include "battle/logic/choices/warpable.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace orvane::battle::logic {
namespace {

constexpr std::int32_t keeps_engaged_kind = 52;
constexpr std::int32_t extra_pass_kind = 27;
constexpr std::int32_t one_cell_reach = 0x22000001;
constexpr std::int32_t moved = -1;
constexpr std::int32_t near_pursuit_turns = 15;
constexpr std::int32_t exploring_limit = 100;
constexpr std::uint8_t notes_threats_flag = 0x10; // unit row byte 0x46
constexpr std::uint8_t short_patrol_flag = 0x01;  // unit row byte 0x48

struct room_target_t {
    std::int32_t room;
    unit::unit_t* unit;
};

bool alert(const unit::unit_t& unit)
{
    return unit.system && unit.system->world.alert != nullptr;
}

std::int32_t room_of_cell(const unit::unit_t& unit, std::int32_t cell)
{
    return unit.system ? stratum::room_of(floor_cells_t(*unit.system).view(), cell) : -1;
}

// The unit keeps fighting while an elite of the battle lives, or unless one of its kind-52
// entries lets it go (always, or while it carries items or money).
bool is_engaged(unit::unit_t& unit)
{
    if (unit.system && prune_active_stack(*unit.system))
        return true;
    const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&unit);
    const bool carries = enemy && !(unit.side_flags & unit::side_strong_foe) && !enemy->state().carried.empty();
    const bool has_money = enemy && enemy->state().stored_set && std::max(enemy->state().stored_amount, 0) > 0;
    return !unit.any_passive(keeps_engaged_kind, [&](const info::passiveinf_t& row) {
        return row.param == 0 || carries || has_money;
    });
}

// Some cell of the unit's basic attack, in any facing, lies in the box.
bool basic_attack_meets(const unit::unit_t& unit, const stratum::cell_box& box)
{
    return std::ranges::any_of(basic_skill_cells(unit), [&](stratum::cell_pos cell) { return box_holds(box, cell); });
}

std::int32_t candidate_minimum(const unit::unit_t& unit, std::int32_t allowance)
{
    return (unit.side_flags & unit::side_strong_foe) && allowance == 2 ? 3 : 2;
}

class enemy_decision_t : private selection_call_t {
public:
    enemy_decision_t(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit, unit::unit_t* acting,
                     const selection_pass_t& pass)
        : selection_call_t(orders, turn_record, unit, acting, pass)
    {
    }

    std::int32_t decide()
    {
        engaged_ = is_engaged(unit_);
        if (const std::int32_t used = skill_phase())
            return used;
        if (!movement_allowed())
            return late_skill();
        if (pass_.allowance < 2)
            return engaged_ ? late_skill() : 0;
        if (const std::optional<std::int32_t> result = movement())
            return *result;
        return late_skill();
    }

private:
    std::int32_t try_skill()
    {
        warpable_t locator;
        return try_skill_action(orders_, turn_record_, unit_, acting_, pass_.pass_kind, locator, blind(),
                                candidate_minimum(unit_, pass_.allowance));
    }

    std::int32_t skill_phase()
    {
        if (!pass_.may_use_skills || pass_.allowance < 1 || !can_use_skills(unit_))
            return 0;
        if (pass_.pass_kind == 2 && ai_.turn_hold_3
            && !unit_.any_passive(extra_pass_kind, [](const info::passiveinf_t& row) { return row.param <= 0; }))
            return 0;
        if (!engaged_) {
            skipped_ = true;
            return 0;
        }
        return try_skill();
    }

    std::int32_t late_skill() { return skipped_ ? try_skill() : 0; }

    bool movement_allowed() { return pass_.may_move && unit_.check_controller_mark() == 0 && can_act_freely(unit_); }

    bool reaches(const unit::unit_t& other) const
    {
        return in_reach(unit_, other.area, room_, {sight_.radius, blind()});
    }

    void perceive()
    {
        room_ = unit_room(unit_);
        reach_ = acting_ && reaches(*acting_);
        std::vector<std::shared_ptr<unit::unit_t>> tracked;
        if (unit_.system)
            collect_tracked_units_shared(*unit_.system, tracked);
        for (const std::shared_ptr<unit::unit_t>& other : tracked)
            if ((other->side_flags & unit::side_companion) && other->is_alive() && reaches(*other))
                targets_.push_back({unit_room(*other), other.get()});
        keep_alive_ = std::move(tracked);
        found_ = !targets_.empty();
        aware_ = found_ || reach_;
        if (!found_ && acting_)
            targets_.push_back({unit_room(*acting_), acting_});
        previous_alert_ = ai_.counter_a;
        if (aware_)
            ai_.counter_a = 2;
        else if (ai_.counter_a > 0)
            --ai_.counter_a;
    }

    bool some_target_in_room() const
    {
        return room_ != -1 && !blind()
               && std::ranges::any_of(targets_, [&](const room_target_t& t) { return t.room == room_; });
    }

    void set_chase_turns(std::int32_t sense, std::int32_t value)
    {
        ai_.player_relocated = false;
        if (some_target_in_room()) {
            ai_.counter_d = near_pursuit_turns;
            return;
        }
        if (sense == 0 && std::ranges::any_of(targets_, [&](const room_target_t& t) { return reaches(*t.unit); })) {
            ai_.counter_d = value;
            return;
        }
        if (sense > 0) {
            ai_.counter_d = value;
            return;
        }
        if (room_ == -1 && !ai_.trail.empty() && room_of_cell(unit_, ai_.trail.front()) != -1)
            ai_.counter_d = 0;
    }

    std::int32_t moved_now()
    {
        set_chase_turns(0, 2);
        return moved;
    }

    std::optional<std::int32_t> movement()
    {
        perceive();
        if (blind()) {
            if (blind_steps())
                return moved;
        } else {
            if (alarm_and_flight())
                return moved;
            chase_timer();
        }
        if (pursuit())
            return moved_now();
        if (room_ != -1) {
            if (!alert(unit_)) {
                const std::optional<std::int32_t> patrolled = patrol();
                if (patrolled)
                    return *patrolled;
            } else {
                ai_.counter_e = 0;
            }
            return explore_room();
        }
        ai_.counter_e = 0;
        return corridor();
    }

    bool blind_steps()
    {
        std::vector<step_record_t> steps;
        if (room_ != -1) {
            steps = shuffled_steps(unit_);
            std::stable_partition(steps.begin(), steps.end(), [&](const step_record_t& step) { return step.direction == unit_.dir; });
        } else {
            steps.push_back({unit_.dir});
        }
        return try_steps_plain(orders_, unit_, mode_, steps);
    }

    // A threat's basic attack from where it stands reaches the unit.
    bool can_strike_unit(unit::unit_t& threat) const
    {
        if (threat.basic_skill().range_id != one_cell_reach)
            return false;
        return basic_attack_meets(threat, unit_.area);
    }

    void note_reach_threat(unit::unit_t& threat, std::vector<const unit::unit_t*>& seen)
    {
        if (std::ranges::find(seen, &threat) != seen.end())
            return;
        seen.push_back(&threat);
        if (engaged_ && can_strike_unit(threat))
            engaged_ = false;
    }

    bool alarm_and_flight()
    {
        if (!aware_ && !alert(unit_))
            return false;
        if (unit_.race && (unit_.race->place_flags & notes_threats_flag)) {
            std::vector<const unit::unit_t*> seen;
            for (const room_target_t& target : targets_)
                note_reach_threat(*target.unit, seen);
            for (const std::shared_ptr<unit::unit_t>& other : keep_alive_)
                if (other->side_flags & unit::side_companion)
                    note_reach_threat(*other, seen);
        }
        if (engaged_) {
            ai_.flee_turns = 0;
            return false;
        }
        if (ai_.flee_turns <= 0)
            return false;
        --ai_.flee_turns;
        ai_.counter_d = std::max(ai_.counter_d, 2);
        return room_ != -1 && acting_ && escape_via_room_exit(orders_, unit_, mode_, room_, *acting_);
    }

    void chase_timer()
    {
        if (alert(unit_)) {
            ai_.counter_d = aware_ ? std::max(std::abs(ai_.counter_d), 1) : 0;
        } else if (ai_.counter_d == 0 && ai_.counter_e == 0) {
            set_chase_turns(aware_ ? 1 : -1, 1);
        } else if (ai_.player_relocated && aware_) {
            set_chase_turns(1, 1);
        } else if (engaged_ && ai_.counter_d < 3) {
            if (some_target_in_room())
                ai_.counter_d = near_pursuit_turns;
            else if (aware_)
                ai_.counter_d = 1;
        }
        ai_.player_relocated = false;
    }

    // Chasing the acting unit, holding the place when it already stands in reach of the basic
    // attack, then each companion target.
    bool chase_targets()
    {
        if (!acting_)
            return false;
        bool reached = false;
        const std::int32_t result = chase(orders_, unit_, mode_, false, false, reach_, room_, acting_->area, reached);
        if (result > 0)
            return true;
        if (result < 0 && unit_.basic_skill().row && basic_attack_meets(unit_, acting_->area))
            return true;
        if (found_)
            for (const room_target_t& target : targets_)
                if (chase(orders_, unit_, mode_, false, false, true, room_, target.unit->area, reached) != 0)
                    return true;
        return false;
    }

    bool pursuit()
    {
        if (ai_.counter_d <= 0)
            return false;
        --ai_.counter_d;
        if (engaged_)
            return chase_targets();
        return acting_ && flee_from(orders_, unit_, mode_, *acting_);
    }

    bool starts_patrol() const
    {
        const cell_trail_t& trail = ai_.trail;
        if (trail.empty())
            return ai_.counter_e == 0;
        if (trail.size() < 2)
            return false;
        const std::int32_t first = room_of_cell(unit_, trail[0]);
        return first == -1 || (first == room_ && room_of_cell(unit_, trail[1]) == -1);
    }

    // Nothing when the patrol was skipped or did not move the unit.
    std::optional<std::int32_t> patrol()
    {
        if (starts_patrol()) {
            const bool short_patrol = unit_.race && (unit_.race->flags72 & short_patrol_flag);
            const std::int32_t length = short_patrol ? 1 : 10 + std::int32_t(uniform_below(ai_.random_0, 21));
            ai_.counter_e = random_chance(ai_.random_0, 0.5) ? -length : length;
        }
        if (ai_.counter_e == 0)
            return std::nullopt;
        const stratum::cell_box box = stratum::room_box(floor_cells_t(*unit_.system).view(), room_);
        const stratum::cell_pos own{unit_.area.x0, unit_.area.y0};
        if (own.x < box.x0 || own.x >= box.x1 || own.y < box.y0 || own.y >= box.y1) {
            logstream::instance() << "battle\\btLogic: error: unit " << unit_.unit_id
                                  << " stands outside its room's box; nothing happens\n";
            return 0;
        }
        const stratum::cell_pos goal = patrol_destination(box, own);
        ai_.counter_e += ai_.counter_e > 0 ? -1 : 1;
        const bool ended = ai_.counter_e == 0;
        if (ended) {
            ai_.counter_c = 0;
            ai_.exit_memory.clear();
        }
        const bool stepped = step_toward_cell(orders_, unit_, mode_, true, false, goal);
        ai_.destination = ended ? no_cell_index : std::uint32_t(stratum::to_grid_no(goal));
        if (stepped) {
            set_chase_turns(0, 2);
            ++ai_.counter_c;
            return moved;
        }
        if (ended)
            set_chase_turns(0, 2);
        return std::nullopt;
    }

    // The kept goal while it lies in the room and is not reached, else a new one.
    stratum::cell_pos patrol_destination(const stratum::cell_box& box, stratum::cell_pos own)
    {
        if (ai_.destination != no_cell_index) {
            const stratum::cell_pos kept = stratum::from_grid_no(std::int32_t(ai_.destination));
            const bool in_room = room_of_cell(unit_, std::int32_t(ai_.destination)) == room_;
            const bool reached = kept.x >= unit_.area.x0 - 1 && kept.x <= unit_.area.x1 && kept.y >= unit_.area.y0 - 1
                                 && kept.y <= unit_.area.y1;
            if (in_room && !reached)
                return kept;
        }
        return patrol_goal(box, own, ai_.counter_e, ai_.random_0);
    }

    bool in_room_cells(std::int32_t cell) const
    {
        const auto cells = stratum::cells_of_room(floor_cells_t(*unit_.system).view(), room_);
        return std::binary_search(cells.begin(), cells.end(), cell);
    }

    std::int32_t explore_room()
    {
        if (engaged_ && alert(unit_))
            return chase_targets() ? moved_now() : late_skill();
        if (engaged_ && previous_alert_ > 0 && acting_) {
            const std::uint32_t recorded = acting_->pc().left_room_cell;
            if (recorded != no_cell_index && recorded != ai_.destination && in_room_cells(std::int32_t(recorded)))
                ai_.destination = recorded;
        }
        if (++ai_.counter_c == exploring_limit) {
            ai_.counter_c = 0;
            if (ai_.destination != no_cell_index && !in_room_cells(std::int32_t(ai_.destination)))
                ai_.destination = no_cell_index;
            if (ai_.destination != no_cell_index)
                ai_.exit_memory.clear();
            else
                std::erase_if(ai_.exit_memory, [&](std::int32_t cell) { return !in_room_cells(cell); });
        }
        return head_for_room_exit(orders_, unit_, mode_, room_) ? moved_now() : late_skill();
    }

    std::int32_t corridor()
    {
        const std::int32_t wandered = wander(orders_, unit_, mode_);
        if (wandered > 0)
            return moved_now();
        if (wandered < 0 || !acting_)
            return late_skill();
        if (engaged_ && random_chance(ai_.random_0, 0.5)) {
            bool reached = false;
            return chase(orders_, unit_, mode_, true, false, aware_, room_, acting_->area, reached) != 0 ? moved_now()
                                                                                                          : late_skill();
        }
        return flee_from(orders_, unit_, mode_, *acting_) ? moved_now() : late_skill();
    }

    bool engaged_ = false;
    bool skipped_ = false;
    std::int32_t room_ = -1;
    bool reach_ = false;
    bool found_ = false;
    bool aware_ = false;
    std::int32_t previous_alert_ = 0;
    std::vector<room_target_t> targets_;
    std::vector<std::shared_ptr<unit::unit_t>> keep_alive_; // the tracked units the targets point into
};

} // namespace

std::int32_t select_enemy_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                                 unit::unit_t* acting, const selection_pass_t& pass)
{
    return enemy_decision_t(orders, turn_record, unit, acting, pass).decide();
}

} // namespace orvane::battle::logic
