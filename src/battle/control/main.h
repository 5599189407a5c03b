#pragma once
// The floor controller: the one object that listens to the player while a floor is played. It
// is an input node of the battle's core; it decides when the floor may take the next command
// (busy, accepting, ready), runs each command as a turn through its drivers, and ends the
// floor on defeat. Between turns it shows nothing itself: the presentation plays the turn,
// and the controller waits until that playback and every box it opened are finished.
#include "battle/control/pointer.h"
#include "battle/system/floor_controller.h"
#include "battle/turn/turn_rules.h"
#include "core/inputter.h"
#include "core/suicider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvane::data {
class KEYCFG;
}

namespace orvane::battle {

class presentation_t;
class system_t;
struct turn_command_t;

// The kind of the last turn driven since the controller last became ready.
enum class drive_state_t : std::int32_t { idle = 0, move = 1, still = 2, unit_command = 3, record = 4, command = 5 };

// Steps the rules left to be repeated after a command, and units still to be put on their cells.
struct repeat_request_t {
    std::int32_t count = 0;
    bool moved = false;
    stratum::cell_pos last_cell = stratum::unset_cell_pos;
    std::map<std::uint32_t, stratum::cell_pos> placements; // unit serial -> target cell
};

class main_t : public suicider::node_t,
               public suicider::has_on_suicide,
               public inputter::node_t,
               public floor_controller_t {
public:
    // Made only by make_pre_shared (make_floor_controller), so that `controller` already owns the
    // controller: it registers itself with the system's core and keeps the core alive.
    main_t(const std::shared_ptr<main_t>& controller, system_t& system, std::array<std::uint32_t, 2>* turn_mark);
    ~main_t() override;

    void on_suicide(bool /*teardown*/) override {}
    // Until the input readers come, a sub-step only watches for the floor's end.
    void on_input(const inputter::state_t& input) override;

    bool is_ready() const override { return ready; }
    bool can_accept() override;
    bool holds_repeat_request() const override { return repeat_request != nullptr; }

    // Something must end before the next command: the playback of a turn, a box, a lock, or
    // the dungeon being away from the top.
    bool is_busy();
    bool is_ready_for(const inputter::state_t& input);
    // Recomputes `accepting` and `ready`; becoming ready forgets the keys held until then.
    void refresh_ready(const inputter::state_t& input);
    // The defeat question (once) and the scripts' win event.
    void check_floor_events(const inputter::state_t& input);
    void release_key_holds();

    // The turn drivers: each runs the rules for the unit, hands this turn's orders to `orders`
    // (whatever it held is released), plays them and records `state`.
    void drive_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                    std::int32_t direction);
    void drive_still_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                          std::int32_t direction);
    void drive_unit_command(order_list_t& orders, unit::unit_t& unit, bool follow_only, const inputter::state_t& input);
    void drive_record_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                           std::shared_ptr<turn_command_t> command);
    // Leaves the controller as it is: the next input step refreshes it.
    void drive_command_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, std::uint8_t command);
    // The same, the orders released as soon as they are played.
    void drive_record_turn_and_release(unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                                       std::shared_ptr<turn_command_t> command);
    void drive_command_turn_and_release(unit::unit_t& unit, bool follow_only, std::uint8_t command);
    // The epilogue of every command: the input is used up, and the floor events are checked.
    void refresh_after(const inputter::state_t& input, bool sound);

    data::KEYCFG* keys;
    system_t* system;
    presentation_t* ui;
    // What holds input back while any lives: boxes the controller opened, map-event batches,
    // the defeat question.
    std::vector<std::weak_ptr<void>> blockers;
    std::int32_t wheel_base = 0;
    double repeat_time = 0.0;
    std::array<std::uint32_t, 2>* turn_mark;
    bool accepting = false;
    bool ready = false;
    bool battle_running = true;
    bool defeat_pending = true;
    drive_state_t state = drive_state_t::idle;
    std::int32_t follow_up_phase = 0;
    bool menu_latch = false;
    std::uint16_t modifier_keys = 0;
    double hold_off_until = 0.0;
    // Handles in the skip-binding, cardinal and diagonal direction-key registries; 0 = none.
    std::array<std::uint32_t, 3> hold_handles{};
    std::unique_ptr<repeat_request_t> repeat_request;
    std::unique_ptr<pointer_t> pointer = std::make_unique<pointer_t>();
    // The pick record's debug lines, shown while the handles live; declared after the record so
    // they go first.
    std::vector<std::shared_ptr<void>> debug_texts;

private:
    // The steps every driver shares around its rules; `input` null leaves the controller as
    // it is.
    void drive(drive_state_t kind, order_list_t& orders, const std::function<order_list_t()>& rules,
               const inputter::state_t* input);
    void register_debug_texts();
    void ask_defeat_question();
    void post_win_event();
    void end_floor();

    std::weak_ptr<main_t> weak_controller_;
    // Aliased to the controller's own lifetime: the core stays alive while it is.
    std::int32_t life_mark_ = 0;
};

// The battle's controller, or null.
std::shared_ptr<main_t> floor_controller(const system_t& system);

// Set by every turn driver; the input step writes the save once the controller is ready again.
extern bool save_pending;

} // namespace orvane::battle
