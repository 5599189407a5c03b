#pragma once
// Suborders that refresh the map markers and the radar while an action plays: the marker
// visibility bits set, markers evaluated again, the radar refreshed or its cells touched, one
// unit's marker hidden.
#include "battle/act/playback/order.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::act {

// Marks cells of the radar as touched, just before the impact; an empty list still pushes its
// command.
class touch_ladar_so : public suborder_t {
public:
    explicit touch_ladar_so(std::vector<std::int32_t>&& cells) : cells(std::move(cells)) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::vector<std::int32_t> cells; // grid numbers
};

// The radar refreshed for the detection flag at the first strike, or the delay after the end,
// after the visibility bits when `set_mask`.
class update_marker_t : public suborder_t {
public:
    update_marker_t(std::uint8_t set_mask, std::int32_t visibility, std::uint8_t detection)
        : set_mask(set_mask), visibility(visibility), detection(detection)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::uint8_t set_mask;
    std::int32_t visibility; // the marker visibility bits
    std::uint8_t detection;
    double delay = std::numeric_limits<double>::quiet_NaN(); // NaN: at mark 3
};

// The listed units' markers evaluated again at the first strike, after the visibility bits
// when `set_mask`.
class reset_marker_t : public suborder_t {
public:
    reset_marker_t(std::uint8_t set_mask, std::int32_t visibility, std::set<std::int32_t>&& units)
        : set_mask(set_mask), visibility(visibility), units(std::move(units))
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::uint8_t set_mask;
    std::int32_t visibility;
    std::set<std::int32_t> units;
};

// The visibility bits set just before the first strike, so that what plays at it sees them.
class update_detect_so : public suborder_t {
public:
    explicit update_detect_so(std::int32_t visibility) : visibility(visibility) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t visibility;
};

// A unit's marker hidden a tenth of a second before the first strike (not before the start),
// unless its watched object is gone.
class hide_marker_t : public suborder_t {
public:
    hide_marker_t(std::int32_t unit, std::weak_ptr<void> watched) : unit(unit), watched(std::move(watched)) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    std::weak_ptr<void> watched;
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
