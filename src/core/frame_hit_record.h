#pragma once
// The pointer's hit in the current frame: the item it captured, by its two indices (-1 when
// none), and where it was taken, kept only while the feature is switched on.
#include <cstdint>

namespace orvane::core {

struct frame_hit_record_t {
    std::int32_t item = -1;
    std::int32_t second = -1;
    double x = -1.0;
    double y = -1.0;
    bool enabled = false;

    bool holds_capture() const { return enabled && item != -1; }
    void drop_capture() { *this = frame_hit_record_t{.enabled = enabled}; }
};

// The process-wide record.
frame_hit_record_t& frame_hit_record();

} // namespace orvane::core
