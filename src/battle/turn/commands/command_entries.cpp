#include "battle/turn/commands/command_entries.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/turn_command.h"
#include "data/record/run_records.h"

namespace orvane::battle {

namespace {

// Resolver mode bits.
constexpr std::uint8_t resolve_first = 0x01;
constexpr std::uint8_t resolve_last = 0x02;
constexpr std::uint8_t resolve_double = 0x04;

constexpr std::int32_t double_strike_passive_kind = 64;

// The motion every action starts with, and the three of a double strike.
constexpr std::int32_t plain_motion_id = 0x23000001;
constexpr std::int32_t double_strike_motion_id = 0x23020000;
constexpr std::int32_t first_strike_motion_id = 0x23020001;
constexpr std::int32_t second_strike_motion_id = 0x23020002;

std::uint8_t row_byte(const info::skillinf_t& row, std::size_t offset)
{
    return rd_u8(&row, offset);
}

bool strikes_twice(const unit::unit_t& unit, const info::skillinf_t& row)
{
    return (row_byte(row, 0x52) & 0x80) ||
           ((row_byte(row, 0x54) & 0x80) && unit.has_passive_kind(double_strike_passive_kind));
}

void write_command_record(unit::unit_t& unit, const turn_command_t& command)
{
    const info::skillinf_t* row = command_row(command);
    logic::pc_t& controller = unit.pc();
    controller.command_id = std::uint32_t(row ? row->id : rowless_skill_id);
    controller.command_row = row;
}

// The action order of the unit when it is the one order appended since `count`, with the plain
// motion; null otherwise.
act::action_t* lone_plain_action(const order_list_t& orders, std::size_t count, const unit::unit_t& unit)
{
    if (orders.size() != count + 1)
        return nullptr;
    auto* action = dynamic_cast<act::action_t*>(orders.back().get());
    if (!action || action->user_id != unit.unit_id || action->presentation_id != plain_motion_id)
        return nullptr;
    return action;
}

} // namespace

const info::skillinf_t* command_row(const turn_command_t& command)
{
    return command.override_row ? command.override_row : command.skill_row;
}

turn_callback_t no_op_command()
{
    return [](order_list_t&, std::shared_ptr<act::action_t>&, logic::FLICK_WEAPON&) { return false; };
}

turn_callback_t resolve_command_once(unit::unit_t& unit, std::shared_ptr<turn_command_t> command)
{
    return [&unit, command](order_list_t& orders, std::shared_ptr<act::action_t>& action,
                            logic::FLICK_WEAPON& flick) {
        write_command_record(unit, *command);
        return turn_rules().resolve_action(unit, *command, orders, action, &flick, nullptr,
                                           resolve_first | resolve_last) != 0;
    };
}

turn_callback_t resolve_command_twice(unit::unit_t& unit, std::shared_ptr<turn_command_t> command)
{
    return [&unit, command](order_list_t& orders, std::shared_ptr<act::action_t>& action, logic::FLICK_WEAPON&) {
        turn_rules_t& rules = turn_rules();
        write_command_record(unit, *command);
        const std::size_t first_count = orders.size();
        if (!rules.resolve_action(unit, *command, orders, action, nullptr, nullptr, resolve_first | resolve_double))
            return false;
        bool marked = false;
        if (act::action_t* first = lone_plain_action(orders, first_count, unit)) {
            const info::skillinf_t& row = first->own_row;
            first->presentation_id = (row_byte(row, 0x55) & 0x01) && (row_byte(row, 0x56) & 0x08)
                                         ? double_strike_motion_id
                                         : first_strike_motion_id;
            marked = true;
        }
        if (unit.get_hp() >= 1.0 && data::unpack_latest_result().kind == -1) {
            logic::action_flags_t flags = rules.random_action_flags(unit, *command);
            flags.second = false;
            const std::size_t second_count = orders.size();
            rules.resolve_action(unit, *command, orders, action, nullptr, &flags, resolve_last | resolve_double);
            if (marked)
                if (act::action_t* second = lone_plain_action(orders, second_count, unit))
                    second->presentation_id = second_strike_motion_id;
        }
        return true;
    };
}

order_list_t run_command_turn(unit::unit_t& unit, bool follow_only, std::shared_ptr<turn_command_t> command)
{
    ++act::log_sequence;
    const info::skillinf_t* row = command_row(*command);
    if (!row)
        return run_turn(unit, no_op_command(), follow_only, false);
    ++act::log_sequence;
    const turn_callback_t callback = strikes_twice(unit, *row) ? resolve_command_twice(unit, std::move(command))
                                                               : resolve_command_once(unit, std::move(command));
    return run_turn(unit, callback, follow_only, false);
}

order_list_t run_unit_command(unit::unit_t& unit, bool follow_only)
{
    ++act::log_sequence;
    const info::skillinf_t* row = unit.basic_skill().row;
    if (!row)
        return run_turn(unit, no_op_command(), follow_only, false);
    return run_command_turn(unit, follow_only, std::make_shared<turn_command_t>(row, 0, std::weak_ptr<unit::object_t>{}, 0));
}

} // namespace orvane::battle
