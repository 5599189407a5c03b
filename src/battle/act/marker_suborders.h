#pragma once
// Suborders that refresh the map markers and the radar while an action plays. Their commands
// come with the marker presentation; until then they push nothing.
#include "battle/act/order.h"

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace orvane::battle::act {

// Marks cells of the radar as touched.
class touch_ladar_so : public suborder_t {
public:
    explicit touch_ladar_so(std::vector<std::int32_t>&& cells) : cells(std::move(cells)) {}

    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    std::vector<std::int32_t> cells; // grid numbers
};

class update_marker_t : public suborder_t {
public:
    update_marker_t(std::uint8_t set_mask, std::int32_t visibility, std::uint8_t detection)
        : set_mask(set_mask), visibility(visibility), detection(detection)
    {
    }

    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    std::uint8_t set_mask;
    std::int32_t visibility; // the marker visibility bits
    std::uint8_t detection;
    double delay = std::numeric_limits<double>::quiet_NaN(); // NaN: at mark 3
};

// The units marked on the radar while an action plays: at the first strike when `early`, else
// at the hit.
class marker_so : public suborder_t {
public:
    marker_so(std::set<std::int32_t>&& marked, std::uint8_t early) : marked(std::move(marked)), early(early) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::set<std::int32_t> marked;
    std::uint8_t early;
};

// The radar dimmed by blindness at the hit of an action; `first_level` for blind level 1.
class marker_blind_so : public suborder_t {
public:
    explicit marker_blind_so(bool first_level) : first_level(first_level) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    bool first_level;
};

} // namespace orvane::battle::act
