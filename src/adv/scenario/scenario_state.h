#pragma once
// The scenario's one process-wide state record: the fields the scripts reach as system flags
// and the waits the scenario update honours before it runs the script again.
#include <cstdint>

namespace orvane::adv {

struct scenario_state_t {
    // System flags 2-25 (flags 0 and 1 are the progress record's load and save switches, flag
    // 11 the snapshots' hold; flags 9, 10 and 15 are settings).
    int titleEnabled = 1;     // 2
    int autoMode = 0;         // 3
    int skipDisabled = 0;     // 4
    int backlogBlocked = 0;   // 5
    int recordSuppressed = 0; // 6
    int closeRequested = 0;   // 7: set by the main window on a close request
    int inputLocked = 0;      // 8
    int noSkipToChoice = 0;   // 12
    int flag13 = 0;           // 13: screenshots may be posted
    int skipActive = 0;       // 14
    int flag16 = 0;           // 16
    int flag16Copy = 0;       // the frame reads this copy of flag 16
    int currentWindow = 0;    // 17: 0 the main window, 1 the upper one
    int faceMirror = 0;       // 18: face pictures on the right, mirrored
    int dualWindows = 0;      // 19
    int ctrlSkipDisabled = 0; // 20
    int clockMark = 0;        // 21
    int strictWaitState = 0;  // 22: -1 when a strict wait was cut short
    int skipToggle = 0;       // 23
    int ctrlLatch = 0;        // 24
    int flag25 = 0;           // 25
    double clockMarkTimes[2] = {0, 0}; // the clock when flag 21 was set, for the transitions

    int clickWait = 0;
    int savedClickWait = 0;
    std::uint32_t autoWaitMs = 0;
    std::uint32_t waitMs = 0;
    double strictWaitUntil = 0;
    double pageWaitSeconds = 0;
    double glyphClock = 0; // the clock of the page's text reveal
    int linkHoldCount = 0;
    double curtainSeconds = 0;
    bool curtainClosing = false; // the curtain bars stay drawn once closed
    double inputCooldown = 0;
    double wheelGuard = 0;
    int wheelBaseline = 0; // wheel motion since its last reset, negative towards the player
    bool stickDownLatch = false;
    // The pad's keys while links show: the key sent last and when it repeats.
    double padRepeatTimer = 0;
    std::uint16_t padRepeatKey = 0;
    bool padRepeatFirst = false;
    bool releaseLatch = false;     // input is ignored until the navigation keys are released
    bool rememberedAdvance = false; // an advance carried to the next frame
    bool restartRequested = false;
    std::uint32_t backgroundColor = 0xFF000000; // behind every layer
    double skippedSeconds = 0;                  // scene time a replay passed over
    std::uint32_t elapsedMs = 0;
};

scenario_state_t& scenario_state();

// Whole milliseconds of a time in seconds.
std::uint32_t whole_ms(double seconds);

} // namespace orvane::adv
