#pragma once
// A conversion of a text source that must fail with a message naming the fault.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace orvane::test {

inline void expect_fault(const std::function<void()>& convert, const std::string& message)
{
    try {
        convert();
        ADD_FAILURE() << "accepted; expected " << message;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
}

} // namespace orvane::test
