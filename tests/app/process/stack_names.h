#pragma once
#include "app/process/process.h"

#include <string>

namespace orvane::test {

// The names on the process stack from the bottom, comma-separated.
inline std::string stack_names()
{
    std::string names;
    for (CProcess* process : CProcess::process_stack())
        names += (names.empty() ? "" : ",") + process->name;
    return names;
}

} // namespace orvane::test
