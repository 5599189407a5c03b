#include "device/input/pad_sample.h"

#include <gtest/gtest.h>

namespace {

TEST(MergeAxes, AStickInsideItsThirdGivesWayToTheOtherDirection)
{
    const struct {
        axis_point stick, hat, merged;
    } cases[] = {
        {{300, 0}, {0, 0}, {0, 0}},          // neither counts: the second is taken
        {{300, 0}, {1000, 0}, {1000, 0}},    // only the hat counts
        {{800, 0}, {0, 0}, {800, 0}},        // only the stick counts
        {{800, 0}, {1000, 0}, {900, 0}},     // both count: the average
        {{-333, 0}, {0, 0}, {0, 0}},         // exactly the third does not count
        {{-334, 0}, {0, 0}, {-334, 0}},
        {{333, 0}, {0, 0}, {0, 0}},
        {{334, 500}, {0, -1000}, {334, -250}},
        {{-900, 900}, {-1000, 1000}, {-950, 950}},
    };
    for (const auto& c : cases) {
        const auto merged = merge_axes(c.stick, c.hat, -1000, 1000);
        EXPECT_EQ(merged.x, c.merged.x) << c.stick.x << "," << c.hat.x;
        EXPECT_EQ(merged.y, c.merged.y) << c.stick.y << "," << c.hat.y;
    }
    // XInput units: the thirds are -10922 and 10922, and the result is clamped to the range.
    EXPECT_EQ(merge_axes({10922, 0}, {0, 0}, -32768, 32767).x, 0);
    EXPECT_EQ(merge_axes({10923, 0}, {0, 0}, -32768, 32767).x, 10923);
    EXPECT_EQ(merge_axes({0, -32768}, {0, -32768}, -32768, 32767).y, -32768);
    EXPECT_EQ(merge_axes({0, 0}, {0, -1}, -32768, 32767).y, -1);
    EXPECT_EQ(merge_axes({0, 0}, {0, 5000}, -1000, 1000).y, 1000);
}

TEST(HatVector, PointsUpAsNegativeYAndRightAsPositiveX)
{
    const struct {
        DWORD hat;
        axis_point vector;
    } cases[] = {
        {0, {0, -1000}},     {9000, {1000, 0}},   {18000, {0, 1000}}, {27000, {-1000, 0}},
        {4500, {707, -707}}, {0xFFFFFFFF, {0, 0}}, {0x0000FFFF, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto v = hat_vector(c.hat, -1000, 1000);
        EXPECT_EQ(v.x, c.vector.x) << c.hat;
        EXPECT_EQ(v.y, c.vector.y) << c.hat;
    }
}

DIJOYSTATE2 converted(const XINPUT_GAMEPAD& gamepad, std::uint32_t buttons)
{
    PadSample sample;
    reset_pad_state(sample);
    convert_xinput_state(gamepad, buttons, sample.joy, -1000, 1000);
    return sample.joy;
}

TEST(ConvertXInput, ScalesThumbsInvertsYAndTurnsTriggersIntoZ)
{
    auto joy = converted({0, 0, 0, -32768, 32767, 32767, -32768}, 0);
    EXPECT_EQ(joy.lX, -1000);
    EXPECT_EQ(joy.lY, -1000) << "up on the stick is negative y";
    EXPECT_EQ(joy.lRx, 1000);
    EXPECT_EQ(joy.lRy, 1000);
    EXPECT_EQ(converted({0, 0, 0, 16384, 0, 0, 0}, 0).lX, 500);
    EXPECT_EQ(converted({0, 255, 0, 0, 0, 0, 0}, 1u << 16).lZ, 1000);
    EXPECT_EQ(converted({0, 0, 255, 0, 0, 0, 0}, 1u << 17).lZ, -1000);
    EXPECT_EQ(converted({0, 255, 255, 0, 0, 0, 0}, 3u << 16).lZ, 0);
    EXPECT_EQ(converted({0, 0, 0, 0, 0, 0, 0}, 0).rgdwPOV[0], 0xFFFFFFFFu);
}

TEST(ConvertXInput, DpadBecomesHatZeroAndButtonsTakeTheirDirectInputOrder)
{
    const struct {
        std::uint16_t dpad;
        DWORD hat;
    } hats[] = {
        {XINPUT_GAMEPAD_DPAD_UP, 0},
        {XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_RIGHT, 4500},
        {XINPUT_GAMEPAD_DPAD_RIGHT, 9000},
        {XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_RIGHT, 13500},
        {XINPUT_GAMEPAD_DPAD_DOWN, 18000},
        {XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT, 22500},
        {XINPUT_GAMEPAD_DPAD_LEFT, 27000},
        {XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_LEFT, 31500},
        {XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN, 0xFFFFFFFF},
        {XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN | XINPUT_GAMEPAD_DPAD_LEFT, 27000},
    };
    for (const auto& h : hats)
        EXPECT_EQ(converted({h.dpad, 0, 0, 0, 0, 0, 0}, h.dpad).rgdwPOV[0], h.hat) << h.dpad;

    const std::uint16_t order[10] = {XINPUT_GAMEPAD_A,          XINPUT_GAMEPAD_B,
                                     XINPUT_GAMEPAD_X,          XINPUT_GAMEPAD_Y,
                                     XINPUT_GAMEPAD_LEFT_SHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER,
                                     XINPUT_GAMEPAD_BACK,       XINPUT_GAMEPAD_START,
                                     XINPUT_GAMEPAD_LEFT_THUMB, XINPUT_GAMEPAD_RIGHT_THUMB};
    for (int i = 0; i < 10; ++i) {
        const auto joy = converted({order[i], 0, 0, 0, 0, 0, 0}, order[i]);
        for (int b = 0; b < 12; ++b)
            EXPECT_EQ(joy.rgbButtons[b], b == i ? 0x80 : 0) << "bit " << order[i] << " button " << b;
    }
}

} // namespace
