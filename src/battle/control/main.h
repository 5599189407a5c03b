#pragma once
// The floor controller: the one object that listens to the player while a floor is played. It
// is an input node of the battle's core; it decides when the floor may take the next command
// (busy, accepting, ready), runs each command as a turn through its drivers, and ends the
// floor on defeat. Between turns it shows nothing itself: the presentation plays the turn,
// and the controller waits until that playback and every box it opened are finished.
#include "battle/control/follow_up_result.h"
#include "battle/control/input_records.h"
#include "battle/control/lowers_builder.h"
#include "battle/control/pointer.h"
#include "battle/keys/key_config.h"
#include "battle/system/world/floor_controller.h"
#include "battle/turn/step/repeat_request.h"
#include "battle/turn/step/turn_rules.h"
#include "core/direction_keys.h"
#include "core/input_info.h"
#include "core/inputter.h"
#include "core/skip_binding.h"
#include "core/suicider.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle {

class presentation_t;
class system_t;
struct turn_command_t;
namespace unit {
class ltrap_t;
}

// The kind of the last turn driven since the controller last became ready.
enum class drive_state_t : std::int32_t { idle = 0, move = 1, still = 2, unit_command = 3, record = 4, command = 5 };

// An area the player entered or passed, for the follow-ups to work through.
struct seen_area_t {
    stratum::cell_box area;
    bool stopped = false;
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
    // The input step: the commands waiting for the controller, the floor's events, then at most
    // one command of the player (`input_step.cpp`).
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

    // The follow-up stepper (`follow_up_stepper.cpp`): one small step of what a turn left to do,
    // so that each step's presentation plays before the next is decided: collect the floor
    // objects on the cells the player entered (phase 0), work one of them (1), end the turn
    // (2), ask for the deferred save (3); 4 is done.
    void step_follow_up();
    // Working a trap (`trap_work.cpp`): what the trap does to the unit that met it; `passed_over`
    // when the unit did not stop on it. The builder holds the trap's description and takes its
    // lines.
    follow_up_result_t work_trap(unit::ltrap_t& trap, unit::unit_t& unit, lowers_builder_t& builder,
                                 bool passed_over);

    // The callbacks of a question: `proceed` goes on after the answer on a command chain;
    // `on_open` shows something beside the box or view just opened.
    using chain_callback_t = std::function<void(const command_chain_ptr&)>;
    using open_callback_t = std::function<void(const command_chain_ptr&, const std::weak_ptr<void>&)>;
    // A yes/no question opening after `after` (`yes_no_question.cpp`): yes first shows the
    // battle log and goes on once its view has closed; no goes on at once. The box, empty when
    // none could be shown.
    std::weak_ptr<void> ask_yes_no(const presentation_command_ptr& after, string_t question, string_t second,
                                   chain_callback_t proceed, open_callback_t on_open);

    // The input readers (`input_readers.cpp`, `mouse_command.cpp`): with `sample` the devices
    // now, otherwise the press buffered for the ready controller.
    std::optional<menu_request_t> read_menu(const inputter::state_t& input, bool sample);
    picked_t read_shortcut(const inputter::state_t& input, bool sample);
    picked_t read_action(const inputter::state_t& input, bool sample);
    picked_t read_leader(const inputter::state_t& input);
    facing_request_t read_facing(const inputter::state_t& input);
    mouse_command_t read_mouse_command(const inputter::state_t& input);
    // The stand-still binding (or the single binding) is held: confirm asks for a still turn.
    bool still_requested(data::KEYCFG::enable_t enable);

    // The displays (`hover.cpp`, `floor_displays.cpp`).
    void update_hover();
    void show_hover(const inputter::state_t& input);
    void update_turn_marker();
    // The marker again for the player's new facing, when it is shown.
    void refresh_turn_marker();
    void update_diagonal_guide();
    void tick_idle(bool busy);

    // A box or view opened over the floor holds the next command back until it closes; false
    // when it is gone already (`opened_views.cpp`).
    bool track_box(const std::shared_ptr<void>& box);
    bool track_opened(const inputter::state_t& input, const std::shared_ptr<void>& opened);
    void open_manual(const inputter::state_t& input);

    // The executors (`executors.cpp`): each checks its command and drives at most one turn.
    // A command for the player, with the leader switching its skill row asks for.
    void run_scheduled_command(unit::unit_t& player, const inputter::state_t& input,
                               std::shared_ptr<turn_command_t> command);
    // A command as a record turn, or at once when its row makes it a free command.
    void execute_command(unit::unit_t& unit, const inputter::state_t& input, std::shared_ptr<turn_command_t> command);
    void open_menu(const inputter::state_t& input);
    void switch_leader(const inputter::state_t& input, std::int32_t member);
    bool run_action(const inputter::state_t& input, std::int32_t skill_id);
    bool run_mouse_command(const inputter::state_t& input, mouse_command_t command);
    void face_direction(const inputter::state_t& input, facing_request_t request);

    data::KEYCFG* keys;
    system_t* system;
    presentation_t* ui;
    // What holds input back while any lives: boxes the controller opened, map-event batches,
    // the defeat question.
    std::vector<std::weak_ptr<void>> blockers;
    std::int32_t wheel_base = 0;
    double repeat_time = 0.0;
    std::array<std::uint32_t, 2>* turn_mark;
    // A direction the step was refused in: the next facing read turns the player that way.
    std::unique_ptr<input_info::input_inf_t::direction_t> scratch;
    bool accepting = false;
    bool ready = false;
    bool battle_running = true;
    bool defeat_pending = true;
    drive_state_t state = drive_state_t::idle;
    std::int32_t follow_up_phase = 0;
    bool menu_latch = false;
    // Auto-aim asked for (pair 4) while the turn modifier is held, in the current step.
    data::KEYCFG::trigger_t modifier_keys;
    double hold_off_until = 0.0;
    // Handles in the skip-binding, cardinal and diagonal direction-key registries; 0 = none.
    std::array<std::uint32_t, 3> hold_handles{};
    std::unique_ptr<repeat_request_t> repeat_request;
    // The floor objects still to follow up after a turn (`follow_up_list.h`): the input step
    // calls the follow-up stepper while it is set.
    struct lowers_t;
    std::shared_ptr<lowers_t> lowers;
    std::vector<seen_area_t> seen_lowers;
    std::unique_ptr<pointer_t> pointer = std::make_unique<pointer_t>();
    hover_t hover;
    std::array<float, 2> turn_screen_pos{-1.0f, -1.0f}; // the pointer at the last facing change
    bool modifier_held = false;      // turn in place instead of stepping
    std::unique_ptr<floor_display_t> marker_display;
    bool diagonal_key_held = false;  // only the diagonals step and turn
    std::unique_ptr<floor_display_t> diagonal_display;
    idle_timer_t idle_timer;
    buffered_input_t buffered_input;
    // Removes the controller and lets go of the system's own life tokens, so the dungeon mode ends
    // once the presentation still running lets it, and the floor script waiting below it goes on.
    void end_floor();
    // The pick record's debug lines, shown while the handles live; declared after the record so
    // they go first.
    std::vector<std::shared_ptr<void>> debug_texts;

private:
    // The steps every driver shares around its rules; `input` null leaves the controller as
    // it is.
    void drive(drive_state_t kind, order_list_t& orders, const std::function<order_list_t()>& rules,
               const inputter::state_t* input);
    void register_debug_texts();
    // The steps of the input step, in their order; the pending-command ones answer whether they
    // ran a command.
    void keep_key_holds(const inputter::state_t& input);
    void buffer_presses(const inputter::state_t& input);
    bool run_pending_commands(const inputter::state_t& input);
    bool run_scheduled(const inputter::state_t& input);
    bool run_repeat_request(const inputter::state_t& input);
    bool run_queued(const inputter::state_t& input, std::size_t queue);
    void play_pending_capture();
    void run_follow_ups(const inputter::state_t& input);
    void post_map_events(const inputter::state_t& input);
    void pop_exclamation();
    void ready_upkeep(const inputter::state_t& input);
    void read_modifiers();
    // The save written at once; a deferred one is then no longer pending.
    void write_save_now();
    void write_deferred_save();
    void read_log_view(const inputter::state_t& input);
    // The stepper's phases; `work_follow_up` answers whether it worked an object.
    void collect_follow_ups();
    bool work_follow_up();
    void end_turn();
    void close_follow_ups();
    void answer_yes_no(bool yes, const chain_callback_t& proceed, const open_callback_t& on_open);
    std::int32_t resolve_trap_skill(unit::ltrap_t& trap, unit::unit_t& met_by, lowers_builder_t& builder,
                                    bool takes_effect);
    // The floor-exit question of a trap that took effect (`floor_exit.cpp`); its box.
    std::weak_ptr<void> ask_floor_exit(unit::ltrap_t& trap, unit::unit_t& unit, std::int32_t trap_class,
                                       const command_chain_ptr& chain, lowers_lines_t& messages);
    // Ends the floor with the trap's destination as the latest result; a falling unit (0 none)
    // falls first.
    void leave_floor(const command_chain_ptr& node, std::int32_t destination, std::int32_t falling_unit);
    void read_radar_mode(const inputter::state_t& input);
    bool held_back();
    void ask_defeat_question();
    void post_win_event();

    // Away from the top: false once the dungeon's process is on top again, which ends it.
    bool still_away();

    std::weak_ptr<main_t> weak_controller_;
    // What the key-hold registries point at while registered.
    core::skip_binding_t skip_binding_;
    input_info::direction_key_table_t direction_tables_[2]{};
    // Aliased to the controller's own lifetime: the core stays alive while it is.
    std::int32_t life_mark_ = 0;
};

// The battle's controller, or null.
std::shared_ptr<main_t> floor_controller(const system_t& system);

// Set by every turn driver; the input step writes the save once the controller is ready again.
extern bool save_pending;
// When a held direction key starts to act (0.0 while none is held).
extern double first_press_time;

} // namespace orvane::battle
