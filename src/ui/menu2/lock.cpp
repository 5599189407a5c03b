#include "ui/menu2/lock.h"

namespace orvane::menu2 {

CRITICAL_SECTION& GetLock()
{
    static CRITICAL_SECTION section;
    return section;
}

} // namespace orvane::menu2
