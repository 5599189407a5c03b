#pragma once
// The adapter's driver version in the four 16-bit parts Direct3D reports, taken from the GL
// version text: the driver's own version where the text names one after the GL version
// ("4.5 (Core Profile) Mesa 22.3.6" gives 22.3.6.0), else the GL version itself.
#include "platform/d3d9/d3d9_types.h"

#include <string_view>

namespace orvane::platform::d3d9 {

struct driver_version_t {
    LONG high = 0; // the first part in the upper 16 bits, the second in the lower
    LONG low = 0;  // the third and the fourth
};

// The last group of dot-joined numbers in the text (a part above 65535 counts 65535, a fifth
// part and later are dropped); zero when the text holds no number.
driver_version_t driver_version_of(std::string_view gl_version);

// The current GL context's, zero without one.
driver_version_t gl_driver_version();

} // namespace orvane::platform::d3d9
