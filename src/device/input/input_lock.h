#pragma once
#include "foundation/runtime/locks.h"
#include "platform/sys/hresult.h"

namespace orvane::input {

// Guards the input device record; re-entrant, as the set-up calls nest.
CRITICAL_SECTION& input_lock();

struct input_lock_guard : critical_section_guard_t {
    input_lock_guard() : critical_section_guard_t(&input_lock()) {}
};

// Logs "method: result text".
void log_failure(const char* method, HRESULT result);

} // namespace orvane::input
