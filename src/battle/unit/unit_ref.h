#pragma once
// A reference from one floor object to another: never an owning pointer, and the target's id
// kept beside it so that a reference read from a save can be translated to the new ids.
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace orvane::battle::unit {

class unit_t;

// Saved unit id -> the id the object got when it was loaded.
using serial_map_t = std::map<std::int32_t, std::int32_t>;

struct unit_ref_t {
    unit_ref_t() = default;
    explicit unit_ref_t(unit_t& unit);
    // With three values, kept as third, first, second.
    unit_ref_t(unit_t& unit, std::int32_t first, std::int32_t second, std::int32_t third)
        : unit_ref_t(unit)
    {
        values = {third, first, second};
    }

    std::shared_ptr<unit_t> lock() const { return target.lock(); }

    std::int32_t unit_id = 0;
    std::weak_ptr<unit_t> target;
    std::array<std::int32_t, 3> values{};
};

} // namespace orvane::battle::unit
