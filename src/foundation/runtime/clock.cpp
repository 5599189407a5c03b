#include "foundation/runtime/clock.h"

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

namespace {

std::function<double()>& clock_source()
{
    static std::function<double()> source;
    return source;
}

} // namespace

double query_clock()
{
    // Main thread only after the first call, as every reader is.
    static frame_clock_t clock;
    if (const auto& source = clock_source())
        return source();
    return clock.read(platform::sys::monotonic_nanoseconds());
}

void set_clock_source(std::function<double()> source)
{
    clock_source() = std::move(source);
}

} // namespace orvane
