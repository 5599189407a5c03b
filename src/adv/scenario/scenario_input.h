#pragma once
// Input helpers of the scenario and the backlog: a command's auto-repeat, the arrow tests and
// the scenario nesting counter.
#include <cstdint>

namespace orvane::adv {

// A held command fires at once, again after the input's first repeat delay, then at every
// repeat interval; a change of command fires at once.
struct KEY_REPEAT {
    bool first = true;
    double timer = 0;
    std::uint16_t key = 0;

    // The key when the command fires this frame, else 0.
    std::uint16_t Update(double dt, std::uint16_t pressed);
};

// Left (or numeric-pad 4) and Right (or numeric-pad 6) held.
bool IsLeftKeyDown();
bool IsRightKeyDown();

// Raised while the scenario runs inside another mode's step or a script command.
std::int32_t& scenario_nesting();

// Lowers the counter once at scope end when `Raise` raised it, also when an exception leaves.
class SCENARIO_NEST_GUARD {
public:
    SCENARIO_NEST_GUARD() = default;
    SCENARIO_NEST_GUARD(const SCENARIO_NEST_GUARD&) = delete;
    SCENARIO_NEST_GUARD& operator=(const SCENARIO_NEST_GUARD&) = delete;
    ~SCENARIO_NEST_GUARD();

    void Raise();

private:
    bool raised_ = false;
};

} // namespace orvane::adv
