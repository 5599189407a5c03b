#pragma once
// The records the turn step hands to the rules and gets back from them: the units' cells before
// a command and the moves after it, the per-turn HP record of an upkeep, the random flags of an
// action (`action_flags.h`) and the weapon flick a command may ask for.
#include "battle/logic/commands/action_flags.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Set by a command that throws its weapon off: the turn step then runs the item use.
enum FLICK_WEAPON : std::int32_t { flick_none = 0, flick_used = 1 };

// Every unit of the unit map with its cell index (top * floor width + left, -1 off the floor),
// in key order, and the map's change counter it was taken at.
struct cell_snapshot_t {
    struct entry_t {
        std::weak_ptr<unit::unit_t> unit;
        // The same unit, read only while `unit` has not expired, and its corner when the cell
        // was taken: the comparison after every unit's turn costs no reference count, and no
        // cell index while the unit stands still.
        unit::unit_t* live = nullptr;
        std::int32_t cell = -1;
        std::int32_t x = 0, y = 0;
    };
    std::uint32_t counter = 0;
    // `unit::area_assignments` when the corners were last taken or compared: unchanged, no unit
    // has moved since.
    std::uint64_t assignments = 0;
    std::vector<entry_t> entries;
};

// The units whose cell changed since a snapshot, by unit id, with their old cells; `placed`
// when units were placed meanwhile.
struct moves_t {
    struct entry_t {
        std::weak_ptr<unit::unit_t> unit;
        std::int32_t old_cell = -1;
    };
    std::map<std::int32_t, entry_t> units;
    bool placed = false;

    bool empty() const { return units.empty(); }
};

// A unit's HP changes of one turn, collected before they are applied.
struct upkeep_t {
    double scale = std::nan(""); // the unit's maximum HP, read when first needed
    std::int32_t total = 0;
    std::vector<std::int32_t> amounts;
    std::int32_t cause = -1; // the first loss's code
    std::int32_t cause_point[2] = {0, 0};
    double delay = 0.0;
    double extra_delay = 0.0;
};

// What the turn flow noted of a unit's death: the defeat's cause and how the unit leaves the
// field (the removal mode of its hiding order).
struct death_record_t {
    std::int32_t cause = 0;
    std::int32_t mode = 0;
};

// What the facing search found: a null row when no facing reaches the target.
struct facing_choice_t {
    const info::skillinf_t* row = nullptr;
    std::int32_t facing = 0;
};

} // namespace orvane::battle::logic
