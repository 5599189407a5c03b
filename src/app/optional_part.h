#pragma once
// Calls to parts that later layers may or may not have installed.
#include <functional>

namespace orvane::app {

// The installed part's answer, or the idle one.
template <typename Result, typename... Args>
Result ask_or(const std::function<Result(Args...)>& part, Result idle, Args... args)
{
    return part ? part(args...) : idle;
}

// Runs the part when one is installed.
template <typename... Args>
void run_if(const std::function<void(Args...)>& part, Args... args)
{
    if (part)
        part(args...);
}

} // namespace orvane::app
