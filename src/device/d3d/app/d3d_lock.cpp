#include "device/d3d/app/d3d_lock.h"

namespace orvane::d3d {

CRITICAL_SECTION& d3d_lock()
{
    static CRITICAL_SECTION section;
    return section;
}

} // namespace orvane::d3d
