#pragma once
// The records a target's reaction shows beside its HP change. The rules fill them while a turn
// is resolved; the target-reaction orders give them their fields.
#include "foundation/rc_string.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::act {

// One unit's HP change caused by a collision (a knock-back into another unit or a wall).
struct crash_t {};

// The party's skill points, satiety and deviltry as the rules changed them during one action,
// made on the first change.
struct party_change_t {
    enum resource_t { sp, satiety, deviltry };

    struct slot_t {
        double from = std::numeric_limits<double>::quiet_NaN(); // the first value seen; NaN none yet
        double to = std::numeric_limits<double>::quiet_NaN();   // the latest value
        double max = 0.0;                                        // the maximum with the latest change
        double total = 0.0;                                      // the sum of the changes
    };

    // A change of the resource from `before` to `after` by `change`, under `max`.
    void record(resource_t resource, double before, double after, double max, double change)
    {
        slot_t& slot = slots[resource];
        if (std::isnan(slot.from))
            slot.from = before;
        slot.to = after;
        slot.max = max;
        slot.total += change;
    }

    std::array<slot_t, 3> slots{};
};

// An object thrown or shot by an action.
struct throw_t {
    std::int32_t object_id = 0;
    float distance = 0.0f; // the flight takes its time from it
    std::array<std::int32_t, 2> start{};
    std::array<std::int32_t, 2> flight{};
    std::array<std::int32_t, 2> landing{};
    std::shared_ptr<unit::object_t> object; // kept alive until the flight starts
    float arc_height = 0.0f;
    float speed = 0.0f;
    double flown_share = 1.0;      // of the arc; 1 the whole arc
    std::int32_t landing_mode = 0; // 0 lands on the landing cell, 3 breaks, others vanish
    std::uint8_t blur = 0;
    string_t message; // a battle-log line; empty: none
};

// The items an action scatters.
struct scatter_list_t {};

} // namespace orvane::battle::act
