#pragma once
// The map events of the last turns handed to the floor's script: the youkon, kotodama and
// captures the rules recorded in the game record's event record. A post drains one kind into
// one script call per distinct event, in the order of first occurrence. Just before its label
// is called, a call shows its event (a pop-up over the cell; for youkon and kotodama a line of
// the battle log) and sets the script variables "BtlArg0" and "BtlArg1"; the label is "youkon",
// "kotodama" or "capture". The floor controller stays busy until the batch's last call has
// started.
namespace orvane::battle {

class system_t;

// True when something was posted. An empty queue changes nothing; events whose cell lies off
// the floor, and kotodama id 0, are dropped.
bool post_capture_events(system_t& system);
bool post_youkon_events(system_t& system);
bool post_kotodama_events(system_t& system);

} // namespace orvane::battle
