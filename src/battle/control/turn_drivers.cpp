// The five ways the floor controller runs a command as a turn.
#include "battle/act/playback/log.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/orders/movement_orders.h"
#include "battle/control/main.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/command_entries.h"
#include "battle/turn/step/turn_step.h"
#include "core/ports.h"
#include "foundation/log/log.h"

namespace orvane::battle {

bool save_pending = false;

namespace {

// The command ids a step and a standstill leave in the player's command record.
constexpr std::uint32_t step_command_id = 0x10000081;
constexpr std::uint32_t still_command_id = 0x10000082;
// The highest direction a step accepts as a move.
constexpr std::uint32_t last_move_direction = 8;
// How long the core keeps sub-stepping after a command, so its turn starts at once.
constexpr double boost_seconds = 0.1;

void write_command_record(unit::unit_t& unit, std::uint32_t id)
{
    logic::pc_t& controller = unit.pc();
    controller.command_id = id;
    controller.command_row = nullptr;
}

turn_callback_t step_callback(unit::unit_t& unit, std::int32_t direction)
{
    return [&unit, direction](order_list_t& orders, std::shared_ptr<act::action_t>&, logic::FLICK_WEAPON&) {
        write_command_record(unit, step_command_id);
        if (std::uint32_t(direction) <= last_move_direction)
            turn_rules().move_unit(orders, unit, direction);
        else
            log_printf("battle\\control: error: a step towards %d, which is no direction; the unit stays", direction);
        return false;
    };
}

turn_callback_t still_callback(unit::unit_t& unit, std::int32_t direction)
{
    return [&unit, direction](order_list_t& orders, std::shared_ptr<act::action_t>&, logic::FLICK_WEAPON&) {
        write_command_record(unit, still_command_id);
        orders.push_back(std::make_shared<act::still_t>(unit.unit_id, direction));
        return false;
    };
}

} // namespace

void main_t::drive(drive_state_t kind, order_list_t& orders, const std::function<order_list_t()>& rules,
                   const inputter::state_t* input)
{
    // The refresh after the turn may end the floor and with it the last other hold on this
    // controller.
    const std::shared_ptr<main_t> keep = weak_controller_.lock();
    menu_latch = false;
    turn_rules().begin_player_round(*system);
    order_list_t turn = rules();
    orders.clear();
    orders = std::move(turn);
    save_pending = true;
    act::play_orders(ui, orders);
    state = kind;
    follow_up_phase = 0;
    if (input)
        refresh_after(*input, false);
    system->boost(boost_seconds);
}

void main_t::drive_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                        std::int32_t direction)
{
    drive(drive_state_t::move, orders, [&] {
        ++act::log_sequence;
        return run_turn(unit, step_callback(unit, direction), follow_only, false);
    }, &input);
}

void main_t::drive_still_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only,
                              const inputter::state_t& input, std::int32_t direction)
{
    drive(drive_state_t::still, orders, [&] {
        ++act::log_sequence;
        return run_turn(unit, still_callback(unit, direction), follow_only, false);
    }, &input);
}

void main_t::drive_unit_command(order_list_t& orders, unit::unit_t& unit, bool follow_only,
                                const inputter::state_t& input)
{
    drive(drive_state_t::unit_command, orders, [&] { return run_unit_command(unit, follow_only); }, &input);
}

void main_t::drive_record_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only,
                               const inputter::state_t& input, std::shared_ptr<turn_command_t> command)
{
    drive(drive_state_t::record, orders, [&] { return run_command_turn(unit, follow_only, std::move(command)); },
          &input);
}

void main_t::drive_command_turn(order_list_t& orders, unit::unit_t& unit, bool follow_only, std::uint8_t command)
{
    drive(drive_state_t::command, orders, [&] {
        ++act::log_sequence;
        return run_turn(unit, {}, follow_only, command != 0);
    }, nullptr);
}

void main_t::drive_record_turn_and_release(unit::unit_t& unit, bool follow_only, const inputter::state_t& input,
                                           std::shared_ptr<turn_command_t> command)
{
    order_list_t orders;
    drive_record_turn(orders, unit, follow_only, input, std::move(command));
}

void main_t::drive_command_turn_and_release(unit::unit_t& unit, bool follow_only, std::uint8_t command)
{
    order_list_t orders;
    drive_command_turn(orders, unit, follow_only, command);
}

void main_t::refresh_after(const inputter::state_t& input, bool sound)
{
    if (sound)
        core::shell_port().play_sound("se001");
    input.fresh_input = false;
    check_floor_events(input);
}

} // namespace orvane::battle
