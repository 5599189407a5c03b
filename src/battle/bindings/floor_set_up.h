#pragma once
// The end of a floor's set-up: its first presentation pass and the automatic save.

namespace orvane::battle {

// How the set-up's automatic save goes: not at all, only when a save request is pending, or
// always (with a save snapshot).
enum class set_up_save_t { none, when_requested, always };

// The scenario side's saving; it installs its own at start-up. The default saves nothing.
class set_up_save_port_t {
public:
    virtual ~set_up_save_port_t() = default;
    // Saves as asked, then clears the pending save request in every case.
    virtual void save(set_up_save_t /*how*/) {}
};

set_up_save_port_t& set_up_save_port();
// Null puts the default back.
void install_set_up_save_port(set_up_save_port_t* port);

// The floor controller's first pass (with a dungeon), the carried resources dropped with a full
// collection, then the automatic save: none while the dungeon refuses saves, only a requested
// one without a dungeon.
void finish_floor_set_up();

} // namespace orvane::battle
