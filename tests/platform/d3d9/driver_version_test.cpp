// The adapter's driver version read from GL version texts as drivers write them.
#include "platform/d3d9/driver_version.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace orvane::platform::d3d9;

namespace {

TEST(DriverVersion, TheDriversOwnVersionFollowingTheGlVersionIsTaken)
{
    struct case_t {
        const char* text;
        std::uint16_t parts[4];
    };
    const case_t cases[] = {
        {"4.5 (Core Profile) Mesa 22.3.6", {22, 3, 6, 0}},
        {"4.6.0 NVIDIA 535.54.03", {535, 54, 3, 0}},
        {"3.3.0", {3, 3, 0, 0}},
        {"4.6 (Compatibility Profile) Mesa 23.0.0-devel (git-1234)", {23, 0, 0, 0}},
        {"4.6.14756 Compatibility Profile Context 20.45.40.01.11.2.3.4", {20, 45, 40, 1}},
        {"1.2.70000.9", {1, 2, 0xFFFF, 9}},
        {"build 7", {7, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"no number. at all.", {0, 0, 0, 0}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.text);
        const driver_version_t version = driver_version_of(c.text);
        EXPECT_EQ(std::uint32_t(version.high) >> 16, c.parts[0]);
        EXPECT_EQ(std::uint32_t(version.high) & 0xFFFF, c.parts[1]);
        EXPECT_EQ(std::uint32_t(version.low) >> 16, c.parts[2]);
        EXPECT_EQ(std::uint32_t(version.low) & 0xFFFF, c.parts[3]);
    }
}

} // namespace
