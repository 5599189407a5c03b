#include "platform/sys/event.h"

#include <chrono>

namespace orvane::platform::sys {

event_t::event_t(bool manual_reset, bool initially_set)
    : manual_reset_(manual_reset), set_(initially_set)
{
}

void event_t::set()
{
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    if (manual_reset_)
        signalled_.notify_all();
    else
        signalled_.notify_one();
}

void event_t::reset()
{
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool event_t::is_set() const
{
    std::lock_guard lock(mutex_);
    return set_;
}

bool event_t::wait(std::uint32_t milliseconds)
{
    std::unique_lock lock(mutex_);
    auto ready = [this] { return set_; };
    bool got = true;
    if (milliseconds == infinite_wait)
        signalled_.wait(lock, ready);
    else
        got = signalled_.wait_for(lock, std::chrono::milliseconds(milliseconds), ready);
    if (got && !manual_reset_)
        set_ = false;
    return got;
}

} // namespace orvane::platform::sys
