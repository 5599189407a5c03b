#pragma once
#include "platform/sys/critical_section.h"
#include "platform/sys/hresult.h"

namespace orvane::input {

// Guards the input device record; re-entrant, as the set-up calls nest.
CRITICAL_SECTION& input_lock();

struct input_lock_guard {
    input_lock_guard() { EnterCriticalSection(&input_lock()); }
    ~input_lock_guard() { LeaveCriticalSection(&input_lock()); }
    input_lock_guard(const input_lock_guard&) = delete;
    input_lock_guard& operator=(const input_lock_guard&) = delete;
};

// Logs "method: result text".
void log_failure(const char* method, HRESULT result);

} // namespace orvane::input
