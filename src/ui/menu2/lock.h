#pragma once
#include "platform/sys/critical_section.h"

namespace orvane::menu2 {

// The menu framework's one lock: the widget list and the appearance cache. Made on first use.
CRITICAL_SECTION& GetLock();

class lock_guard_t {
public:
    lock_guard_t() { EnterCriticalSection(&GetLock()); }
    ~lock_guard_t() { LeaveCriticalSection(&GetLock()); }
    lock_guard_t(const lock_guard_t&) = delete;
    lock_guard_t& operator=(const lock_guard_t&) = delete;
};

} // namespace orvane::menu2
