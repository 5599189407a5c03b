#pragma once
#include <cstdint>
#include <functional>

// Timers that carry a context: the main thread's timers cannot, so one table maps each timer id
// to its callback and context, and one shared timer procedure calls them. They fire every
// 10 ms from the main thread's message loop until stopped.
namespace orvane {

using callback_timer_t = std::function<void(std::uint32_t id, void* context)>;

// Answers the timer id, or 0 when the callback is missing or the timer cannot be set.
std::uint32_t start_callback_timer(callback_timer_t callback, void* context);

// Removes the timer's entry and kills the timer; a firing already pending finds no entry and
// does nothing. A callback may stop its own timer.
void stop_callback_timer(std::uint32_t id);

// The shared timer procedure: calls the id's callback, outside the table's lock.
void callback_timer_proc(std::uint32_t id);

} // namespace orvane
