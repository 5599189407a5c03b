#include "core/direction_keys.h"
#include "core/input_info.h"
#include "core/view_rect.h"
#include "platform/dinput/input_devices.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using orvane::input_info::device_view_t;
using orvane::input_info::input_inf_t;
namespace input_info = orvane::input_info;

namespace {

struct devices_t {
    std::array<std::uint8_t, 256> keys{};
    std::array<std::uint8_t, 256> prev_keys{};
    device_view_t view;

    devices_t()
    {
        view.keys = keys.data();
        view.prev_keys = prev_keys.data();
        view.repeat_delay = 0.5;
        view.repeat_interval = 0.04;
        view.pad_min = -1000;
        view.pad_max = 1000;
        view.wheel_enabled = true;
        view.wheel_step = 60;
        view.wheel_rearm = 59;
    }
    // The next poll: the current state becomes the previous one.
    void next()
    {
        prev_keys = keys;
        view.prev_stick_x = view.stick_x;
        view.prev_stick_y = view.stick_y;
        view.prev_right_x = view.right_x;
        view.prev_right_y = view.right_y;
    }
    void press(std::initializer_list<int> codes)
    {
        keys.fill(0);
        for (int code : codes)
            keys[code] = 0x80;
    }
};

class InputInfo : public testing::Test {
protected:
    void TearDown() override
    {
        input_info::cardinal_direction_keys().clear();
        input_info::diagonal_direction_keys().clear();
    }
    devices_t d;
    input_inf_t info;
};

TEST_F(InputInfo, StartsWithNoDirectionAndNoWheel)
{
    EXPECT_EQ(info.combined.source, -1);
    EXPECT_EQ(info.key_dir.dir8, -1);
    EXPECT_TRUE(std::isnan(info.stick_dir.angle));
    EXPECT_TRUE(std::isinf(info.right_stick_dir.next_repeat));
    EXPECT_EQ(info.wheel_rest, 0x7FFFFFFF);
    EXPECT_EQ(info.update_serial, 1u);
    EXPECT_TRUE(std::isnan(info.cursor.value.first.x));
}

TEST_F(InputInfo, KeyCombinationsGiveTheirDirections)
{
    const struct {
        std::initializer_list<int> keys;
        int dir8, dir4;
        float angle; // NaN: not set by this branch
    } cases[] = {
        {{203, 205}, -1, -1, NAN},       // left and right cancel
        {{203, 205, 200}, 0, 0, 0.0f},   // ... with up the result is up
        {{200, 205}, 1, 0, 0.7853982f},  // up and right
        {{208, 203}, 5, 4, 3.9269908f},  // vertical wins dir4
        {{203}, 6, 6, 4.712389f},
        {{73}, 1, 2, NAN},               // numeric pad 9
        {{81}, 3, 4, NAN},               // numeric pad 3
        {{71}, 7, 0, NAN},               // numeric pad 7
        {{73, 200}, 0, 0, 0.0f},         // a held arrow clears the numeric pad
        {{73, 81}, -1, -1, NAN},         // two eight-way keys: none
    };
    for (const auto& c : cases) {
        input_inf_t fresh;
        d.prev_keys.fill(0);
        d.press(c.keys);
        fresh.update(d.view, 0.0);
        SCOPED_TRACE(testing::Message() << "first key " << *c.keys.begin() << " count " << c.keys.size());
        if (c.dir8 < 0) {
            EXPECT_EQ(fresh.key_dir.source, -1);
            EXPECT_EQ(fresh.key_dir.repeat, 0);
            continue;
        }
        EXPECT_EQ(fresh.key_dir.source, 1);
        EXPECT_EQ(fresh.key_dir.dir8, c.dir8);
        EXPECT_EQ(fresh.key_dir.dir4, c.dir4);
        EXPECT_EQ(fresh.key_dir.repeat, 2);
        EXPECT_EQ(fresh.key_dir.magnitude, 1.0f);
        if (std::isnan(c.angle))
            EXPECT_TRUE(std::isnan(fresh.key_dir.angle));
        else
            EXPECT_EQ(fresh.key_dir.angle, c.angle);
    }
}

TEST_F(InputInfo, AHeldDirectionRepeatsAfterTheDelayThenEveryInterval)
{
    d.press({208});
    const struct {
        double now;
        int repeat;
    } updates[] = {{0.0, 2}, {0.3, -1}, {0.5, -1}, {0.51, 1}, {0.54, -1}, {0.56, 1}, {0.57, -1}};
    for (const auto& u : updates) {
        info.update(d.view, u.now);
        EXPECT_EQ(info.key_dir.repeat, u.repeat) << u.now;
        d.next();
    }
    d.press({});
    info.update(d.view, 0.6);
    EXPECT_EQ(info.key_dir.repeat, 0);
    EXPECT_EQ(info.key_dir.source, -1);
    EXPECT_EQ(info.key_dir.dir8, 4) << "the last direction stays readable";
}

// A stick at an angle (degrees clockwise from up) and a length (of the pad range).
void set_stick(devices_t& d, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180;
    d.view.stick_x = static_cast<std::int32_t>(std::sin(radians) * length * 1000);
    d.view.stick_y = static_cast<std::int32_t>(-std::cos(radians) * length * 1000); // up is negative
}

// The sector offsets are 23 and 46 degrees, so the first edges lie at 22 and 44 degrees.
TEST_F(InputInfo, StickDirectionsUseShiftedSectorsAndADeadBand)
{
    const struct {
        double degrees, length;
        int dir8, dir4;
    } cases[] = {
        {90, 0.39, -1, -1}, {90, 0.5, 2, 2},  {21.9, 1, 0, 0},  {22.1, 1, 1, 0},
        {43.9, 1, 1, 0},    {44.1, 1, 1, 2},  {337.5, 1, 0, 0}, {180, 1, 4, 4},
        {270, 0.7, 6, 6},   {315, 1, 7, 0},
    };
    for (const auto& c : cases) {
        input_inf_t fresh;
        set_stick(d, c.degrees, c.length);
        fresh.update(d.view, 0.0);
        SCOPED_TRACE(c.degrees);
        if (c.dir8 < 0) {
            EXPECT_EQ(fresh.stick_dir.source, -1);
            EXPECT_EQ(fresh.stick_dir.magnitude, 0.0f);
            continue;
        }
        EXPECT_EQ(fresh.stick_dir.source, 2);
        EXPECT_EQ(fresh.stick_dir.dir8, c.dir8);
        EXPECT_EQ(fresh.stick_dir.dir4, c.dir4);
        EXPECT_EQ(fresh.stick_dir.repeat, 2);
    }
    set_stick(d, 90, 0.5);
    info.update(d.view, 0.0);
    EXPECT_NEAR(info.stick_dir.angle, std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(info.stick_dir.magnitude, 0.5f, 1e-6);
}

TEST_F(InputInfo, AnUnsetPadRangeReadsAsCentred)
{
    d.view.pad_min = d.view.pad_max = 0;
    d.view.stick_x = 0;
    d.view.stick_y = -5;
    info.update(d.view, 0.0);
    EXPECT_EQ(info.stick_dir.source, -1);
}

TEST_F(InputInfo, TheSourceInUseKeepsPriority)
{
    d.press({205}); // keys: right
    info.update(d.view, 0.0);
    EXPECT_EQ(info.combined.source, 1);
    d.next();
    set_stick(d, 180, 1); // the stick now points down as well
    info.update(d.view, 0.1);
    EXPECT_EQ(info.combined.source, 1);
    EXPECT_EQ(info.combined.dir8, 2);
    d.next();
    d.press({});
    info.update(d.view, 0.2);
    EXPECT_EQ(info.combined.source, 2) << "keys released: the stick takes over";
    EXPECT_EQ(info.combined.dir8, 4);
    d.next();
    d.press({203});
    info.update(d.view, 0.3);
    EXPECT_EQ(info.combined.source, 2) << "now the stick keeps priority";
}

TEST_F(InputInfo, TriggersAndTheRightStickNeedAnXInputPad)
{
    d.view.xinput = true;
    d.view.left_trigger = 255;
    d.view.right_x = 32767;
    info.update(d.view, 0.0);
    EXPECT_EQ(info.trigger_state, 2);
    EXPECT_EQ(info.trigger, 1.0f);
    EXPECT_EQ(info.right_stick_dir.dir8, 2);

    d.view.left_trigger = 20; // inside the dead zone of 0.1
    info.update(d.view, 0.0);
    EXPECT_EQ(info.trigger_state, -1);
    EXPECT_NEAR(info.trigger, 20 / 255.0f, 1e-6);

    d.view.right_trigger = 255;
    d.view.left_trigger = 0;
    info.update(d.view, 0.0);
    EXPECT_EQ(info.trigger, -1.0f);

    d.view.xinput = false;
    info.update(d.view, 0.0);
    EXPECT_EQ(info.trigger_state, -1);
    EXPECT_EQ(info.trigger, 0.0f);
    EXPECT_EQ(info.right_stick_dir.source, -1);
    EXPECT_EQ(info.right_stick_dir.dir8, -1) << "reset to its start values";
}

TEST_F(InputInfo, WheelCountsOneStepPerNotch)
{
    d.view.wheel_motion = 120;
    for (int i = 1; i <= 3; ++i) {
        info.update(d.view, 0.0);
        EXPECT_EQ(info.wheel_steps, i);
    }
    EXPECT_EQ(info.wheel_total, 360);
    d.view.wheel_motion = -120;
    info.update(d.view, 0.0);
    info.update(d.view, 0.0);
    EXPECT_EQ(info.wheel_steps, 1);

    input_inf_t halves;
    d.view.wheel_motion = 60; // from a fresh start the first half notch does not step yet
    halves.update(d.view, 0.0);
    EXPECT_EQ(halves.wheel_steps, 0);
    halves.update(d.view, 0.0);
    EXPECT_EQ(halves.wheel_steps, 1);

    input_inf_t disabled;
    d.view.wheel_enabled = false;
    d.view.wheel_motion = 120;
    disabled.update(d.view, 0.0);
    EXPECT_EQ(disabled.wheel_steps, 0);
    EXPECT_EQ(disabled.wheel_total, 0);
    EXPECT_EQ(disabled.wheel_rest, 0x7FFFFFFF);
}

TEST_F(InputInfo, DirectionKeyOverridesReplaceArrowsAndNumericPad)
{
    static const input_info::direction_key_table_t wasd = {0x1E, 0x11, 0x20, 0x1F}; // A W D S
    static const input_info::direction_key_table_t diagonals = {0x10, 0x12, 0x2E, 0x2C}; // Q E C Z
    auto& cardinal = input_info::cardinal_direction_keys();
    auto& diagonal = input_info::diagonal_direction_keys();
    const auto first = input_info::add_direction_keys(cardinal, &wasd);
    EXPECT_EQ(first, 1u);

    d.press({0x11}); // W
    info.update(d.view, 0.0);
    EXPECT_EQ(info.key_dir.dir8, 0);
    d.press({200}); // the up arrow no longer counts
    info.update(d.view, 0.0);
    EXPECT_EQ(info.key_dir.source, -1);

    EXPECT_EQ(input_info::add_direction_keys(diagonal, &diagonals), 1u);
    d.press({0x12}); // E: up-right
    info.update(d.view, 0.0);
    EXPECT_EQ(info.key_dir.dir8, 1);
    EXPECT_EQ(info.key_dir.dir4, 2);

    EXPECT_FALSE(input_info::remove_direction_keys(cardinal, 7));
    EXPECT_TRUE(input_info::remove_direction_keys(cardinal, first));
    EXPECT_FALSE(input_info::remove_direction_keys(cardinal, first));
    EXPECT_TRUE(input_info::remove_direction_keys(diagonal, 1));
    d.press({200});
    info.update(d.view, 0.0);
    EXPECT_EQ(info.key_dir.dir8, 0) << "defaults again";
}

TEST_F(InputInfo, RegistrationHandlesFollowTheLastEntry)
{
    static const input_info::direction_key_table_t table = {1, 2, 3, 4};
    auto& registry = input_info::cardinal_direction_keys();
    EXPECT_EQ(input_info::add_direction_keys(registry, &table), 1u);
    EXPECT_EQ(input_info::add_direction_keys(registry, &table), 2u);
    EXPECT_EQ(input_info::add_direction_keys(registry, &table), 3u);
    EXPECT_TRUE(input_info::remove_direction_keys(registry, 2));
    EXPECT_EQ(input_info::add_direction_keys(registry, &table), 4u);
    EXPECT_TRUE(input_info::remove_direction_keys(registry, 4));
    EXPECT_TRUE(input_info::remove_direction_keys(registry, 3));
    EXPECT_EQ(input_info::add_direction_keys(registry, &table), 2u);
}

TEST_F(InputInfo, TheCursorIsReadLazilyOncePerUpdate)
{
    orvane::platform::dinput::reset_input_devices();
    orvane::core::view_rect() = {10, 10, 110, 60};
    orvane::platform::dinput::set_pointer_position(20, 30);
    auto [point, inside] = info.cursor.get();
    EXPECT_EQ(point.x, 20.5f);
    EXPECT_EQ(point.y, 30.5f);
    EXPECT_TRUE(inside);
    EXPECT_EQ(info.cursor_serial, 2u);

    orvane::platform::dinput::set_pointer_position(110, 30); // the right edge is outside
    EXPECT_EQ(info.cursor.get().first.x, 20.5f) << "not refreshed before the next update";
    info.update(d.view, 0.0);
    EXPECT_EQ(info.cursor.get().first.x, 110.5f);
    EXPECT_FALSE(info.cursor.get().second);
    EXPECT_EQ(info.cursor_serial, 3u);
    info.update(d.view, 0.0);
    info.cursor.get();
    EXPECT_EQ(info.cursor_serial, 3u) << "an unchanged position is no news";
    orvane::core::view_rect() = {};
    orvane::platform::dinput::reset_input_devices();
}

} // namespace
