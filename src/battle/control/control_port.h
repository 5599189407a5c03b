#pragma once
// What the floor controller asks of the parts it does not own: the rules' answers about
// steps and targets, the pieces that run after a turn (follow-ups, developer commands), and
// the views and saves of the parts above the battle (camp, interface, scenario).
// The defaults answer the rules that are built and "nothing" for the rest: no unit is found,
// nothing opens; the owners install theirs, and the tests a scripted one.
#include "battle/stratum/grid.h"
#include "core/inputter.h"
#include "data/record/record_sections.h"

#include <cstdint>
#include <memory>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle {

class main_t;
class system_t;
namespace unit {
class unit_t;
}

// How a unit stands to the player, as the target searches ask.
enum class unit_relation : std::int32_t { own_side = 1, inert = 7, opponent = 8 };

class control_port_t {
public:
    virtual ~control_port_t() = default;

    // The direction the player really steps in when asked for `direction` (the pad's `angle`
    // may pick a neighbour); -1 when no step is possible. The default is the rules' own.
    virtual std::int32_t step_direction(unit::unit_t& player, std::int32_t direction, float angle);
    // The first unit of the floor in the relation among the cells the player's basic attack
    // reaches toward the direction, with the player's sight and hug.
    virtual std::shared_ptr<unit::unit_t> unit_in_attack_reach(system_t& /*system*/, unit::unit_t& /*player*/,
                                                               std::int32_t /*direction*/, unit_relation /*relation*/)
    {
        return {};
    }
    // The unit the player's basic attack would hit at the cell.
    virtual std::shared_ptr<unit::unit_t> aimed_unit(system_t& /*system*/, unit::unit_t& /*player*/,
                                                     stratum::cell_pos /*cell*/)
    {
        return {};
    }
    // The player may step (nothing holds it in place) and may use skills; the defaults are the
    // rules' own.
    virtual bool can_act_freely(unit::unit_t& player);
    virtual bool can_use_skills(unit::unit_t& player);
    // Why the unit cannot act: 0 nothing holds it; 3, 4 and 5 are told at the turn's end.
    virtual std::int32_t action_block_reason(unit::unit_t& unit);
    // The unit may use the skill and has what it costs.
    virtual bool can_afford_skill(unit::unit_t& unit, const info::skillinf_t& row);
    // The rules' whole test of a skill before the camp counts it as unlocked.
    virtual bool skill_usable(unit::unit_t& unit, const info::skillinf_t& row);

    // One call of the follow-up stepper after a turn: the floor objects on the entered cells,
    // the turn end, the deferred save and the acknowledged turn words. The default is the
    // controller's own stepper.
    virtual void step_follow_up(main_t& controller, const inputter::state_t& input);
    // The developers' commands of this step; true when the step must stop. The default is the
    // controller's own (`developer_commands.h`).
    virtual bool debug_command(main_t& controller, const inputter::state_t& input);
    // The result the floor's exits give now (kind -1: none), which the developers' win takes;
    // the owner of the floor's exits installs it.
    virtual data::latest_result_t exit_result(system_t& /*system*/) { return {}; }
    // The exclamation over the player's cell in the cockpit.
    virtual void pop_exclamation(std::int32_t /*cell*/) {}

    // Writes the automatic save now (refreshing the globals, without the location text).
    virtual void write_save() {}
    // The camp facility of the kind with its number over the floor; the view of the battle
    // log moved by `delta` entries; the manual. Empty when nothing opened.
    virtual std::shared_ptr<void> open_facility(main_t& /*controller*/, std::int32_t /*kind*/, std::int32_t /*number*/)
    {
        return {};
    }
    virtual std::shared_ptr<void> open_log_view(std::int32_t /*delta*/) { return {}; }
    virtual std::shared_ptr<void> open_manual() { return {}; }
};

// The installed port, or the defaults.
control_port_t& control_port();
// Null puts the defaults back.
void install_control_port(control_port_t* port);

} // namespace orvane::battle
