#pragma once
// The records a target's reaction shows beside its HP change. The rules fill them while a turn
// is resolved; the target-reaction orders give them their fields.
#include "battle/presentation/command_chain.h"
#include "battle/presentation/presentation_records.h"
#include "foundation/text/rc_string.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle::unit {
class object_t;
}

namespace orvane::battle::act {

class pileup_t;

inline constexpr double unset_time = std::numeric_limits<double>::quiet_NaN();

// HP values handed to the HP orders; `before` NaN is not known yet.
struct hp_values_t {
    hp_values_t() = default;
    hp_values_t(double before, double after, double maximum, double change, std::int32_t pinch)
        : before(before), after(after), maximum(maximum), change(change), pinch(pinch)
    {
    }

    double before = unset_time;
    double after = 0.0;
    double maximum = 0.0;
    double change = 0.0; // running sum of the changes
    bool changed = false;
    std::int32_t pinch = 0; // 1: the unit was at low HP with the last change
    bool endured = false;   // a passive kept the unit alive and the change shows it
};

// One unit's HP change caused by a collision (a knock-back into another unit or a wall): who
// was pushed, from where to where, and whether the collision defeated it.
struct crash_t : hp_values_t {
    std::weak_ptr<pileup_t> pileup; // whose crash time applies
    std::int32_t serial = 0;
    std::int32_t race = 0;
    const info::unitinf_t* row = nullptr;
    std::uint32_t flags = 0; // bit 0 the player's unit, bit 1 a valet
    cell_area_t first_area{};  // before the push
    cell_area_t second_area{}; // after it
    std::int32_t direction = -1; // of the push, 0-7
    std::int32_t doa = 0;        // defeat state; 1 the collision defeated the unit
    std::int32_t dead_reason = 0;
    std::uint8_t knocked = 0; // it was thrown into what stopped it
    std::uint8_t struck = 0;  // it was what a thrown unit ran into
    std::uint8_t blocked = 0; // the flight ended here against a wall or a unit that would not give way
};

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

// One item an action scatters from the origin to its cell.
struct scatter_t {
    static constexpr std::int32_t unset = std::numeric_limits<std::int32_t>::min();

    std::int32_t item = 0;                  // the floor item's serial
    std::weak_ptr<command_chain_t> node;    // waited for before the item starts
    std::shared_ptr<void> token;            // kept alive until the item starts
    std::array<std::int32_t, 2> cell{unset, unset}; // unset: taken as no number
    std::int32_t landing_mode = 0; // 0 lands, 1 broke and is gone, 2 part of its stack broke
    string_t message;              // a battle-log line; empty: none
};

// The items an action scatters, in the order they were dropped, and the point they leave from
// (grid coordinates).
struct scatter_list_t {
    std::vector<scatter_t> entries;
    std::array<float, 2> origin{};
};

// One unit an action throws onto the floor, flying from the list's origin to its cell.
struct thrown_unit_t {
    std::int32_t unit_id = 0;
    std::weak_ptr<command_chain_t> handle; // the use's, one for every unit it throws
    command_chain_ptr token;               // the unit's actor stays hidden on it until it lands
    std::array<std::int32_t, 2> cell{};
};

// The units an action throws, in the order they were thrown, and the point they leave from (the
// centre of the thrower's box, grid coordinates).
struct thrown_unit_list_t {
    std::vector<thrown_unit_t> entries;
    std::array<float, 2> origin{};
};

} // namespace orvane::battle::act
