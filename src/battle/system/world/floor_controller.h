#pragma once
// What the battle asks of the floor controller that takes the player's commands: the battle
// holds it weakly, and the controller (a part above the battle) answers through this face.
// Also the commands that wait for the controller: the rules schedule them, and the controller
// runs them before the player's next command.
#include <cstdint>
#include <memory>

namespace orvane::battle {

class floor_controller_t {
public:
    // Accepting input and the floor has a player unit.
    virtual bool is_ready() const = 0;
    // Nothing holds the next command back.
    virtual bool can_accept() = 0;
    virtual bool holds_repeat_request() const = 0;

protected:
    ~floor_controller_t() = default;
};

// A command of the scheduled-command heap: the smallest priority runs first; kind 0 is none.
struct scheduled_command_t {
    std::int32_t kind = 0; // the skill id of the command
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t priority = 0;
    std::int32_t extra = 0;
};

// The heap order: the entry with the larger priority goes below.
inline bool runs_after(const scheduled_command_t& a, const scheduled_command_t& b)
{
    return a.priority > b.priority;
}

// A command of the two request queues, with what its sender keeps alive until it is taken.
struct queued_request_t {
    std::int32_t first = 0;
    std::int32_t kind = 0; // the skill id of the command; 0 is none
    std::int32_t second = 0;
    std::shared_ptr<void> held_a;
    std::shared_ptr<void> held_b;
};

} // namespace orvane::battle
