#pragma once
// Parts a later layer may install, each with the answer the lower layer gives until it does: a
// port object standing in with its own default, or a single function with an idle answer.
#include <functional>
#include <type_traits>

namespace orvane {

// The installed port, or the port's default object while none is. Never null.
template <typename Port>
class port_slot {
public:
    Port& get() const { return *current_; }
    Port* operator->() const { return current_; }
    // Null puts the default back.
    void install(Port* port) { current_ = port ? port : &fallback_; }
    void install(Port& port) { current_ = &port; }
    void uninstall() { current_ = &fallback_; }

private:
    Port fallback_;
    Port* current_ = &fallback_;
};

// The installed function's answer, or the idle one.
template <typename Result, typename... Args>
Result ask_or(const std::function<Result(Args...)>& part, std::type_identity_t<Result> idle,
              std::type_identity_t<Args>... args)
{
    return part ? part(args...) : idle;
}

// Runs the function when one is installed.
template <typename... Args>
void run_if(const std::function<void(Args...)>& part, std::type_identity_t<Args>... args)
{
    if (part)
        part(args...);
}

} // namespace orvane
