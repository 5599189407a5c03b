#pragma once
// The state of one companion's decision in one pass: the values worked out when the call starts
// and the call's helpers that read and change them. Only the companion's action selection uses
// it; its steps live in two files, the decision's order and its ways of stepping.
#include "battle/logic/choices/selection_call.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/stratum/grid.h"
#include "battle/unit/unit.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::logic {

class warp_locator_t;

// A step to weigh against the foes: the direction (-1 stays), the nearest foe's squared
// distance so far and the cell the step leads to.
struct foe_distance_step_t {
    std::int32_t direction = -1;
    float squared_distance = FLT_MAX;
    float x = 0.0f;
    float y = 0.0f;
};

class valet_decision_t : private selection_call_t {
public:
    valet_decision_t(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit, unit::unit_t* acting,
                     const selection_pass_t& pass);

    std::int32_t decide();

private:
    static constexpr std::int32_t moved = -1;
    static constexpr std::uint8_t notes_threats_flag = 0x10; // unit row byte 0x46

    static stratum::cell_pos corner(const unit::unit_t& unit) { return {unit.area.x0, unit.area.y0}; }

    // Start values and the stages of the decision (valet_action.cpp).
    void work_out_values();
    bool catch_up_allowed();
    std::int32_t follow_or_stay();
    std::int32_t skill_phase();
    std::int32_t near_leader_steps();
    std::int32_t closing_up();
    std::int32_t late_skill();
    std::int32_t use_skill(warp_locator_t& locator);
    std::int32_t follow_leader(bool allow_skill);
    bool basic_target_in_mode3() const;

    // Ways of stepping (valet_steps.cpp).
    std::int32_t follow_trail(unit::unit_t& followed, bool primary);
    bool step_around_chain(stratum::cell_pos cell, std::int32_t direction, walk_mode mode);
    std::int32_t unstack();
    std::int32_t footprint_search(bool free_spots_only);
    std::int32_t attack_place(move_mode step_mode, const std::vector<std::int32_t>& stride);
    std::int32_t beside_leader(move_mode step_mode, const std::vector<std::int32_t>& stride);
    bool step_away_from_foes(std::vector<foe_distance_step_t> steps);
    bool try_step(walk_mode mode, std::int32_t direction, bool forced);
    std::shared_ptr<unit::unit_t> unit_ahead(const unit::unit_t& member, bool player_alive_only,
                                             bool use_override) const;

    stratum::cell_pos own_cell() const { return {unit_.area.x0, unit_.area.y0}; }

    const move_mode step_test_mode_;

    bool in_hug_ = false;
    bool free_ = false;
    std::int32_t mark_ = 0;
    bool free_unmarked_ = false;
    bool catch_up_ = false;
    std::shared_ptr<unit::unit_t> warp_target_;
    std::shared_ptr<unit::unit_t> leader_;
    bool leader_cell_known_ = false;
    bool in_corridor_ = false;
    bool near_leader_ = false;
    std::vector<std::shared_ptr<unit::unit_t>> stacked_;
    bool may_walk_ = false;
    bool far_ = false;
    bool late_skill_ = false;
    bool staying_ = false;
};

} // namespace orvane::battle::logic
