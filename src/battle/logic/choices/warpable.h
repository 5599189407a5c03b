#pragma once
// The warp locator a unit's skill choice carries: by default it accepts every unit and row; made
// from two units it lets the second warp toward the first one's remembered point (or the
// capture record's own point) and restricts the choice to warp skills in that one direction.
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/choices/warping.h"

#include <memory>

namespace orvane::data {
struct capture_record_t;
}

namespace orvane::battle::logic {

class warpable_t : public warp_locator_t, public warp_locate_t {
public:
    // Selects the constructor that takes the capture record's own point.
    struct own_point_t {};

    warpable_t();
    // Toward the target's point remembered for its race, else where the target stands.
    warpable_t(const std::shared_ptr<unit::unit_t>& target, const std::shared_ptr<unit::unit_t>& warping);
    // Toward the capture record's own point.
    warpable_t(own_point_t, const std::shared_ptr<unit::unit_t>& unit, const std::shared_ptr<unit::unit_t>& warping);

    bool check_flag() const override { return check_; }
    bool restrict_flag() const override { return restrict_; }
    bool accepts(unit::unit_t& unit) override { return can_warp(unit); }
    bool accepts_row(const info::skillinf_t& row) override;
    std::int32_t direction() const override;

    // The warping unit while it lives and is the given one.
    unit::unit_t* unit_if_same(unit::unit_t& unit) const;
    bool can_warp(unit::unit_t& unit) const;
    // The restricting locator's warp record, else none.
    std::shared_ptr<warping_t> warping();
    // The one record while it lives, registered with the warping unit's anchors.
    std::shared_ptr<warping_t> make_warping();

private:
    std::shared_ptr<unit::unit_t> target_;
    std::shared_ptr<unit::unit_t> warping_;
    std::weak_ptr<warping_t> record_;
    bool check_ = true;
    bool restrict_ = false;
};

} // namespace orvane::battle::logic
