#pragma once
// A number on screen that counts toward a new value over a few frames instead of jumping; the
// integer shown is `shown` truncated toward zero.
#include <climits>
#include <limits>

namespace orvane::Interface {

struct rolling_value_t {
    // Whether the integer shown may have changed: the first set shows the target at once, a
    // jump shows it at once, any other set starts a roll.
    bool set(int target, bool jump);
    // One frame of game time; whether the integer shown changed. The step grows with the
    // distance left and never passes the target.
    bool advance(double seconds);
    int shown_integer() const;

    int target = INT_MIN;
    double shown = std::numeric_limits<double>::quiet_NaN();
    bool rolling = false;
};

} // namespace orvane::Interface
