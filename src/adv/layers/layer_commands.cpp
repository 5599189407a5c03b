#include "adv/layers/layer_commands.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

namespace orvane::adv {

namespace {

void rearm(layer_command_t& command)
{
    command.flags |= layer_command_t::active;
    CommandProgress(command, -1);
}

// Without a label the whole queue starts again; with one, the commands after its marker: the
// first marker of that text, else the first marker of the queue.
void rewind(command_queue_t& queue, const std::string& label)
{
    auto& commands = queue.commands;
    auto from = commands.begin();
    if (!label.empty()) {
        auto is_marker = [](const layer_command_t& c) { return c.type == command_label; };
        auto marker = std::find_if(commands.begin(), commands.end(),
                                   [&](const layer_command_t& c) { return is_marker(c) && c.label == label; });
        if (marker == commands.end())
            marker = std::find_if(commands.begin(), commands.end(), is_marker);
        if (marker == commands.end())
            log_printf("rewind error. is not found label [%s]", label.c_str());
        else
            from = std::next(marker);
    }
    std::for_each(from, commands.end(), rearm);
}

bool is_move(const layer_command_t& command)
{
    return command.type == command_move_to || command.type == command_move_by;
}

} // namespace

command_value_t command_value_t::of_float(float value) { return {std::bit_cast<std::uint32_t>(value)}; }
command_value_t command_value_t::of_int(std::int32_t value) { return {std::bit_cast<std::uint32_t>(value)}; }
float command_value_t::as_float() const { return std::bit_cast<float>(bits); }
std::int32_t command_value_t::as_int() const { return std::bit_cast<std::int32_t>(bits); }

layer_command_t MakeLayerCommand(std::int32_t type, command_value_t value1, double duration)
{
    layer_command_t command;
    command.type = type;
    command.value1 = value1;
    command.duration = std::fabs(duration);
    if (duration > 0)
        command.flags |= layer_command_t::blocking;
    CommandProgress(command, -1);
    if (scenario_progress().replayActive)
        scenario_state().skippedSeconds += command.duration;
    return command;
}

double CommandProgress(layer_command_t& command, double dt)
{
    if (command.duration == 0 || scenario_state().skipActive)
        return 1;
    if (dt < 0) {
        command.started = 0;
        command.elapsed = 0;
        return 0;
    }
    command.elapsed += dt;
    if (!command.started) {
        command.started = 1;
        return 0;
    }
    if (command.elapsed >= command.duration)
        return 1;
    const double p = std::min(command.elapsed / command.duration, 1.0);
    const int e = command.easing;
    if (e == 0)
        return p;
    const double n = e < 0 ? 1.0 - e : 1.0 / (e + 1.0);
    return 1 - (n / ((n - 1) * p + 1) - 1) / (n - 1);
}

int SetLayerCommands(command_queue_t& queue, std::vector<layer_command_t>& list, int mode)
{
    auto& commands = queue.commands;
    if (mode == 0)
        commands = std::move(list);
    else
        commands.insert(mode == 1 ? commands.begin() : commands.end(), std::make_move_iterator(list.begin()),
                        std::make_move_iterator(list.end()));
    list.clear();
    queue.hasMoves = std::any_of(commands.begin(), commands.end(), is_move);
    return int(commands.size());
}

int RunCommandQueue(command_queue_t& queue, command_target_t& target, double dt)
{
    queue.anyActive = false;
    double step = dt;
    for (std::size_t i = 0; i < queue.commands.size(); ++i) {
        layer_command_t& command = queue.commands[i];
        if (!(command.flags & layer_command_t::active))
            continue; // finished: passes the step on as it is
        const double h = CommandProgress(command, step);
        const bool first_step = command.started == 0 || h == 0;
        if (h >= 1)
            command.flags &= ~layer_command_t::active;
        if (command.duration == 0 || first_step)
            target.capture_start(command);
        if (command.type == command_remove)
            return 0;
        if (command.type == command_rewind) {
            rewind(queue, command.label);
            queue.anyActive = std::any_of(queue.commands.begin(), queue.commands.end(),
                                          [](const layer_command_t& c) { return c.flags & layer_command_t::active; });
            return 1;
        }
        target.apply(command, h);
        if (command.flags & layer_command_t::active) {
            queue.anyActive = true;
            if (command.flags & layer_command_t::blocking)
                return 1; // later commands wait for this one
        } else if (command.flags & layer_command_t::blocking) {
            step = std::max(0.0, command.elapsed - command.duration); // the overshoot goes on
        }
    }
    if (!queue.anyActive) {
        queue.commands.clear();
        queue.hasMoves = false;
    }
    return 1;
}

void FinishCommands(command_queue_t& queue, command_target_t& target)
{
    for (layer_command_t& command : queue.commands) {
        const bool acts = command.type != command_remove && command.type != command_rewind && command.type != command_label;
        if (!(command.flags & layer_command_t::active) || !acts)
            continue;
        if (!command.started)
            target.capture_start(command);
        target.apply(command, 1);
    }
    queue.commands.clear();
    queue.hasMoves = false;
    queue.anyActive = false;
}

} // namespace orvane::adv
