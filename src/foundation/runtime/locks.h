#pragma once
#include "platform/sys/critical_section.h"

// The program's locks are critical sections: recursive for the thread that holds them. A lock
// that is made on first use is a function-local static section, so concurrent first callers
// wait for its one-time creation and all use the same section.
namespace orvane {

inline void enter_critical_section(CRITICAL_SECTION* section)
{
    EnterCriticalSection(section);
}

inline void leave_critical_section(CRITICAL_SECTION* section)
{
    LeaveCriticalSection(section);
}

// Holds a section for its scope, also when an exception leaves the scope.
class critical_section_guard_t {
public:
    explicit critical_section_guard_t(CRITICAL_SECTION* section) : section_(section)
    {
        enter_critical_section(section_);
    }
    ~critical_section_guard_t() { leave_critical_section(section_); }
    critical_section_guard_t(const critical_section_guard_t&) = delete;
    critical_section_guard_t& operator=(const critical_section_guard_t&) = delete;

private:
    CRITICAL_SECTION* section_;
};

} // namespace orvane
