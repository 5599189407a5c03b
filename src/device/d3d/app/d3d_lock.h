#pragma once
#include "foundation/runtime/locks.h"

namespace orvane::d3d {

// The Direct3D lock: guards the wrapper objects' lists, the image cache and a device reset.
// Recursive, so a release may re-enter it while the lists are emptied.
CRITICAL_SECTION& d3d_lock();

} // namespace orvane::d3d
