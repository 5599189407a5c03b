#pragma once
// What the battle asks of the floor controller that takes the player's commands: the battle
// holds it weakly, and the controller (a part above the battle) answers through this face.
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

} // namespace orvane::battle
