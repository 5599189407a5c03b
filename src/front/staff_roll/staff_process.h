#pragma once
// The staff roll as a mode of its own: the "Staffroll" process over the scenario, which waits
// beneath it, draws its rolls until they end or the player skips, fades to the background
// colour, keeps the last picture as the scenario's "BG" layer and removes itself.
#include "app/process/process.h"
#include "front/staff_roll/staff_roll.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::front {

class CStaffProcess;

inline constexpr double staff_fade_seconds = 4;

// One set for the program, shared by the process and its rolls.
struct staff_roll_state_t {
    CStaffProcess* process = nullptr;
    bool dark_background = false;
    bool finished = false;
    double fade_timer = staff_never; // seconds into the closing fade
    std::uint32_t skip_allowed = 0;  // `StaffSkip` as last read
    std::vector<std::unique_ptr<CStaffRoll>> rolls;
};
staff_roll_state_t& staff_roll_state();

class CStaffProcess : public CProcess {
public:
    CStaffProcess();
    ~CStaffProcess() override;

    int Update(double elapsed) override;
    int Draw() override;
};

// Starts the roll of the data file `name` (category 5) on a dark or light background: true when
// it was laid out. Either way the process runs its closing fade and ends; a second start while
// a roll runs is refused.
bool begin_staffroll(const char* name, bool dark_background);

} // namespace orvane::front
