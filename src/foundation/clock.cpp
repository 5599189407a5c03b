#include "foundation/clock.h"

#include "platform/sys/clock.h"

namespace orvane {

double frame_clock_t::read(std::int64_t counter_nanoseconds)
{
    if (!started_) {
        started_ = true;
        base_ = counter_nanoseconds;
    }
    double t = double(counter_nanoseconds - base_) * 1e-9;
    if (t > last_value_)
        last_value_ = t;
    return last_value_;
}

double query_clock()
{
    // Main thread only after the first call, as every reader is.
    static frame_clock_t clock;
    return clock.read(platform::sys::monotonic_nanoseconds());
}

} // namespace orvane
