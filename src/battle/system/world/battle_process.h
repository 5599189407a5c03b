#pragma once
// The dungeon mode on the process stack: one static holder of the "Battle" body, through
// which the scripts run, switch and give up the live battle. Every other operation on the
// live battle finds the system here and does nothing without one.
#include "app/process/process_body.h"
#include "battle/system/world/system.h"

namespace orvane::battle {

class battle_process_holder_t : public process::stepping::process_t<system_t> {
public:
    ~battle_process_holder_t() override;

    // -1 while a body lives (also one the holder has given up but others still hold).
    int open_battle(const factory_t& factory);
    // Gives up the holder's own reference to the body, once per body: a body that others
    // still hold lives on with them.
    void give_up_reference();

    bool holds_reference = false;
};

battle_process_holder_t& battle_process();
// The live battle, or null.
system_t* current_system();

// Brings the body to the top and, the first time, starts it running; false without a body
// or when a step failed.
bool run_process();
// Active: running (mode 1). Inactive: updating in the second mode (-1) or stopped (mode 0).
void set_process_active(bool active, bool second_mode);
void set_process_visible(bool visible);
// Whether a body lives and draws; whether it lives and runs (mode 1).
bool process_visible();
bool process_active();
// Drops the resources carried over from the previous floor, with a full collection.
void drop_carried_resources();
// Gives the dungeon up: the holder's reference, the operation guide, the carried resources
// (with a full collection) and the maze-like mode of the run.
void release_process();

} // namespace orvane::battle
