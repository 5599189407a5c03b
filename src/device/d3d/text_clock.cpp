#include "device/d3d/text_clock.h"

#include "platform/sys/clock.h"

namespace orvane::d3d {

double text_clock() { return platform::sys::monotonic_nanoseconds() * 1e-9; }

} // namespace orvane::d3d
