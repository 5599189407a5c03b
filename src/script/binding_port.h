#pragma once
// How the script package reaches subsystems above the script host: each family of bindings calls
// one port object, which the owning subsystem replaces with its own implementation at start-up.
// Until then the port's own members answer "not available" (each port stands in a port_slot). A
// string argument is null when the script passed nil.
#include "foundation/types/installed_part.h"

#include <type_traits>

namespace orvane::script {

// Logs "<binding> : not available." once per binding name, so a script that polls an absent
// operation every frame does not flood the log.
void report_not_available(const char* binding);
// Forgets which bindings were reported (for tests).
void reset_not_available_reports();

// The neutral answer of a binding whose subsystem is absent: 0, false, an empty or null text.
template <class T>
T not_available(const char* binding)
{
    report_not_available(binding);
    if constexpr (!std::is_void_v<T>)
        return T{};
}

} // namespace orvane::script
