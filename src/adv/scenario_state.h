#pragma once
// The scenario's one process-wide state record: the fields the scripts reach as system flags
// and the waits the scenario update honours before it runs the script again.
#include <cstdint>

namespace orvane::adv {

struct scenario_state_t {
    int autoMode = 0;      // flag 3
    int inputLocked = 0;   // flag 8
    int currentWindow = 0; // flag 17: 0 the main window, 1 the upper one
    int faceMirror = 0;    // flag 18: face pictures on the right, mirrored
    int dualWindows = 0;   // flag 19
    int strictWaitState = 0; // flag 22: -1 when a strict wait was cut short

    int clickWait = 0;
    int savedClickWait = 0;
    std::uint32_t autoWaitMs = 0;
    std::uint32_t waitMs = 0;
    double strictWaitUntil = 0;
    double pageWaitSeconds = 0;
    double glyphClock = 0; // the clock of the page's text reveal
};

scenario_state_t& scenario_state();

// Whole milliseconds of a time in seconds.
std::uint32_t whole_ms(double seconds);

} // namespace orvane::adv
