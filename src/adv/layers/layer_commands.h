#pragma once
// The animation commands of scenario layers and sprites: a queue per layer, run once a frame.
// Commands run one after another (blocking) or side by side, each with an easing curve; what a
// command's type changes is the layer's or the sprite's own business (command_target_t).
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::adv {

enum layer_command_type_t : std::int32_t {
    command_pivot = 1,
    command_move_to = 2,
    command_move_by = 3,
    command_alpha = 4,
    command_scale = 5,
    command_rotate = 6,
    command_shake = 8,
    command_blend = 9,
    command_remove = 10,
    command_motion = 11,
    command_rewind = 12,
    command_priority = 13,
    command_scroll = 14,
    command_sound = 15,
    command_colour = 16,
    command_label = 17,
};

// An operand: a float, or an integer in the same 32 bits, as the command's type reads it.
struct command_value_t {
    std::uint32_t bits = 0;

    static command_value_t of_float(float value);
    static command_value_t of_int(std::int32_t value);
    float as_float() const;
    std::int32_t as_int() const;
    bool operator==(const command_value_t&) const = default;
};

struct layer_command_t {
    static constexpr std::uint32_t active = 0x1;
    static constexpr std::uint32_t blocking = 0x2;

    std::uint32_t flags = active;
    std::int32_t type = 0;
    command_value_t value1;
    command_value_t value2;
    double duration = 0; // seconds; 0 at once
    std::int32_t easing = 0; // 0 linear, > 0 slow start, < 0 slow end
    std::string label;       // label text, sound name or motion name
    command_value_t start1;
    command_value_t start2;
    std::int32_t started = 0;
    double elapsed = 0;
};

// A command as the builders start it: active, blocking for a positive duration; a negative
// duration runs alongside the following commands for its magnitude. A replay counts the
// duration as scene time passed over.
layer_command_t MakeLayerCommand(std::int32_t type, command_value_t value1, double duration);

// The progress in [0, 1] after a step of dt seconds; dt < 0 resets the command. The first step
// gives 0 (the start state); a command of no duration, and every command while skipping, 1.
double CommandProgress(layer_command_t& command, double dt);

struct command_queue_t {
    std::vector<layer_command_t> commands;
    bool hasMoves = false;  // a move command is in the queue
    bool anyActive = false; // after the last step
};

// Mode 0 replaces the queue with the list, 1 puts the list before it, 2 after it; the list is
// emptied. Answers the queue's length.
int SetLayerCommands(command_queue_t& queue, std::vector<layer_command_t>& list, int mode);

// What a layer or a sprite does with its commands.
class command_target_t {
public:
    virtual ~command_target_t() = default;
    // Takes the current state the command's type animates as its start values.
    virtual void capture_start(layer_command_t& command) = 0;
    // Sets the state at progress h between the start values and the command's target.
    virtual void apply(const layer_command_t& command, double h) = 0;
};

// One step of the queue: 0 when a remove command was reached (the layer goes), else 1. A
// queue with no active command left is emptied.
int RunCommandQueue(command_queue_t& queue, command_target_t& target, double dt);

// Brings every active command to its end state at once (a command not started takes its start
// values first) and empties the queue; removal, rewinds and markers do nothing here.
void FinishCommands(command_queue_t& queue, command_target_t& target);

} // namespace orvane::adv
