#pragma once
// A warp that carries a unit to a destination while the rules resolve a skill. The unit is put
// there when the warp is finished, at the latest when the record goes; a unit in a hug is not
// torn out of it. While the record lives it is one of the warped unit's anchors, so the unit's
// anchor area is already the destination.
#include "battle/stratum/grid.h"
#include "battle/unit/object.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A cell and a facing; either coordinate may be unset, the facing -1.
struct horizontal_t {
    std::int32_t x = stratum::unset_coord;
    std::int32_t y = stratum::unset_coord;
    std::int32_t facing = -1;
};

// Where a warp starts and where it goes.
struct warp_locate_t {
    horizontal_t origin;
    horizontal_t destination;
};

class warping_t : public warp_locate_t, public unit::has_lt_t {
public:
    warping_t(const warp_locate_t& locate, std::weak_ptr<unit::unit_t> user, std::weak_ptr<unit::unit_t> warped);
    warping_t(const warping_t&) = delete;
    warping_t& operator=(const warping_t&) = delete;
    // Finishes the warp first.
    ~warping_t();

    std::shared_ptr<unit::unit_t> user() const { return user_.lock(); }
    // Puts the warped unit, while it exists, with its size at the position.
    void place(const horizontal_t& position) const;
    // Places the warped unit and lets it go; finishing again does nothing.
    void finish();

private:
    std::weak_ptr<unit::unit_t> user_;
    std::weak_ptr<unit::unit_t> warped_;
};

} // namespace orvane::battle::logic
