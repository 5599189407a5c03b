#pragma once
#include <cstdint>

namespace orvane {

// Counts the scopes that are open at the moment.
class counter_guard_t {
public:
    explicit counter_guard_t(std::int32_t& counter) : counter_(counter) { ++counter_; }
    ~counter_guard_t() { --counter_; }
    counter_guard_t(const counter_guard_t&) = delete;
    counter_guard_t& operator=(const counter_guard_t&) = delete;

private:
    std::int32_t& counter_;
};

} // namespace orvane
