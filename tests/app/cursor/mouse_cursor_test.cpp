#include "app/window/main_window.h"
#include "app/cursor/mouse_cursor.h"
#include "platform/dinput/input_devices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane::app;
namespace dinput = orvane::platform::dinput;

namespace {

// Records what the cursor asks of the graphics device.
struct fake_device : cursor_device_t {
    bool ready() const override { return device_ready; }
    bool image_loaded() const override { return loaded; }
    HRESULT load_image(const std::string& name) override
    {
        loads.push_back(name);
        loaded = SUCCEEDED(load_result);
        return load_result;
    }
    HRESULT set_hardware_frame(const frame_rect_t& frame, std::int32_t hot_x, std::int32_t hot_y) override
    {
        frames.push_back(frame);
        hot_spot = {hot_x, hot_y};
        return frame_result;
    }
    HRESULT set_software_frame(const frame_rect_t& frame) override
    {
        frames.push_back(frame);
        software = true;
        return frame_result;
    }
    bool has_software_cursor() const override { return software; }
    void draw_software_cursor(std::int32_t x, std::int32_t y) override { draws.push_back({x, y}); }
    void show_hardware_cursor(bool show) override { hardware_shows.push_back(show); }
    void show_system_arrow(bool show) override { arrows.push_back(show); }
    void release() override
    {
        ++releases;
        loaded = software = false;
    }

    bool device_ready = true;
    bool loaded = false;
    bool software = false;
    HRESULT load_result = S_OK;
    HRESULT frame_result = S_OK;
    std::vector<std::string> loads;
    std::vector<frame_rect_t> frames;
    std::pair<int, int> hot_spot{};
    std::vector<std::pair<int, int>> draws;
    std::vector<bool> hardware_shows;
    std::vector<bool> arrows;
    int releases = 0;
};

cursor_entry_t animated_entry()
{
    cursor_entry_t entry;
    entry.display_name = "Arrow";
    entry.image_name = "arrow.png";
    entry.width = 32;
    entry.height = 32;
    entry.animations[1] = {4, 100};
    entry.hot_spots[1] = {5, 6};
    entry.animations[2] = {1, 0};
    return entry;
}

cursor_entry_t system_entry()
{
    cursor_entry_t entry;
    entry.display_name = "Windows";
    entry.image_name = "*";
    return entry;
}

class MouseCursor : public testing::Test {
protected:
    void SetUp() override
    {
        dinput::reset_input_devices();
        mouse_cursor() = mouse_cursor_t{};
        mouse_cursor().device = &device;
        mouse_cursor().cursor_table = {system_entry(), animated_entry()};
        mouse_cursor().cursor_image = 1;
    }
    void TearDown() override
    {
        mouse_cursor() = mouse_cursor_t{};
        dinput::reset_input_devices();
    }
    fake_device device;
};

TEST_F(MouseCursor, AFourFrameRowShowsEachFrameForItsDuration)
{
    request_cursor(1);
    ASSERT_TRUE(update_cursor(0.0));
    ASSERT_EQ(device.loads, (std::vector<std::string>{"arrow.png"}));
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(update_cursor(0.05));
    std::vector<int> columns;
    for (const auto& frame : device.frames) {
        EXPECT_EQ(frame.top, 32) << "row 1";
        columns.push_back(frame.left / 32);
    }
    // A frame is copied only when it changes: at 0, 0.1, 0.2, 0.3, 0.4 (back to 0) and 0.5 s.
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(device.hot_spot, (std::pair<int, int>{5, 6}));
    EXPECT_EQ(device.loads.size(), 1u) << "the image stays loaded";
}

TEST_F(MouseCursor, OverTheClientAreaAnImageCursorReplacesTheSystemCursor)
{
    request_cursor(1);
    ASSERT_TRUE(update_cursor(0.0));
    device.arrows.clear();
    device.hardware_shows.clear();
    pointer_over_client();
    EXPECT_EQ(device.arrows, std::vector<bool>{false});
    EXPECT_EQ(device.hardware_shows, std::vector<bool>{true});
    pointer_over_client(); // forced every time
    EXPECT_EQ(device.hardware_shows, (std::vector<bool>{true, true}));

    pointer_over_frame();
    EXPECT_EQ(device.hardware_shows.back(), false);
    EXPECT_EQ(device.arrows.back(), true);
    EXPECT_FALSE(mouse_cursor().hardware_cursor_wanted);

    // The software cursor leaves the hardware cursor alone.
    device.hardware_shows.clear();
    mouse_cursor().hardware = false;
    pointer_over_client();
    pointer_over_frame();
    EXPECT_TRUE(device.hardware_shows.empty());
}

TEST_F(MouseCursor, TheMainWindowsMouseMovesBringTheImageCursor)
{
    request_cursor(1);
    ASSERT_TRUE(update_cursor(0.0));
    device.arrows.clear();
    device.hardware_shows.clear();
    main_wnd_proc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(40, 100));
    EXPECT_EQ(device.arrows, std::vector<bool>{false});
    EXPECT_EQ(device.hardware_shows, std::vector<bool>{true});
}

TEST_F(MouseCursor, SystemCursorEntriesKeepTheSystemCursorOverTheClientArea)
{
    mouse_cursor().cursor_image = 0;
    pointer_over_client();
    EXPECT_TRUE(device.arrows.empty());
    EXPECT_TRUE(device.hardware_shows.empty());
}

TEST_F(MouseCursor, SystemEntriesUseTheArrowAndLoadNothing)
{
    mouse_cursor().cursor_image = 0;
    for (int mode : {1, 2, 3, 0}) {
        request_cursor(mode);
        EXPECT_TRUE(update_cursor(0.016));
        EXPECT_EQ(device.arrows.back(), mode != 0) << mode;
    }
    EXPECT_TRUE(device.loads.empty());
    EXPECT_TRUE(device.frames.empty());
    show_hardware_cursor(true, false);
    EXPECT_FALSE(mouse_cursor().hardware_cursor_shown) << "no hardware cursor for the system arrow";
}

TEST_F(MouseCursor, AChoiceBeyondTheTableMeansTheSystemCursor)
{
    mouse_cursor().cursor_image = 7;
    request_cursor(1);
    EXPECT_TRUE(update_cursor(0.0));
    EXPECT_EQ(device.arrows.back(), true);
    EXPECT_TRUE(device.loads.empty());
    load_cursor_table(""); // a missing file: no entries
    EXPECT_TRUE(mouse_cursor().cursor_table.empty());
}

TEST_F(MouseCursor, WithoutARecordFileTheSystemCursorIsUsed)
{
    load_cursor_table_file(); // no data folder beside the test program
    EXPECT_TRUE(mouse_cursor().cursor_table.empty());
    request_cursor(1);
    EXPECT_TRUE(update_cursor(0.0));
    EXPECT_EQ(device.arrows.back(), true);
}

TEST_F(MouseCursor, ADisguiseHidesAndTheHardwareCursorFollowsTheMode)
{
    show_hardware_cursor(true, false);
    request_cursor(1);
    update_cursor(0.0);
    EXPECT_TRUE(mouse_cursor().hardware_cursor_shown);
    mouse_cursor().disguise_active = true;
    update_cursor(0.0);
    EXPECT_EQ(mouse_cursor().shown_mode, 0);
    EXPECT_FALSE(mouse_cursor().hardware_cursor_shown);
    // The first frame of a new image releases the cursor, so it is shown again after that.
    EXPECT_EQ(device.hardware_shows, (std::vector<bool>{true, true, false}));
    show_hardware_cursor(false, true);
    EXPECT_EQ(device.hardware_shows.size(), 4u) << "forced: passed on even without a change";
}

TEST_F(MouseCursor, OutsideTheWindowNothingChanges)
{
    dinput::set_pointer_in_window(false);
    request_cursor(1);
    EXPECT_FALSE(update_cursor(0.1));
    EXPECT_TRUE(device.loads.empty());
    mouse_cursor().windowed = false; // full screen: always updated
    EXPECT_TRUE(update_cursor(0.1));
}

TEST_F(MouseCursor, AFailingFrameReleasesEverythingAndTheNextFrameTriesAgain)
{
    request_cursor(1);
    device.frame_result = E_FAIL;
    EXPECT_FALSE(update_cursor(0.0));
    EXPECT_EQ(device.releases, 2) << "once for the new image, once for the failure";
    EXPECT_EQ(mouse_cursor().shown_mode, 4);
    request_cursor(1);
    device.frame_result = S_OK;
    EXPECT_TRUE(update_cursor(0.0));
    EXPECT_EQ(device.loads.size(), 2u);

    device.load_result = E_FAIL;
    device.loaded = false;
    mouse_cursor().shown_mode = 4;
    EXPECT_FALSE(update_cursor(0.0)) << "a missing image";
    device.device_ready = false;
    EXPECT_FALSE(update_cursor(0.0)) << "no device";
}

TEST_F(MouseCursor, ChangingTheImageChoiceReleasesAndReloads)
{
    auto other = animated_entry();
    other.image_name = "hand.png";
    mouse_cursor().cursor_table.push_back(other);
    request_cursor(1);
    update_cursor(0.0);
    mouse_cursor().cursor_image = 2;
    EXPECT_TRUE(update_cursor(0.0));
    EXPECT_EQ(device.loads, (std::vector<std::string>{"arrow.png", "hand.png"}));
    EXPECT_EQ(mouse_cursor().cursor_mode, 1) << "the requested mode is kept";
}

TEST_F(MouseCursor, RefreshRequestRebuildsAtOnce)
{
    request_cursor(2);
    update_cursor(0.0);
    const auto copies = device.frames.size();
    update_cursor(0.5);
    EXPECT_EQ(device.frames.size(), copies) << "a one-frame row is copied once";
    request_cursor(4);
    EXPECT_EQ(device.frames.size(), copies + 1);
}

TEST_F(MouseCursor, TheSoftwareCursorIsDrawnAtTheHotSpot)
{
    mouse_cursor().hardware = false;
    request_cursor(1);
    update_cursor(0.0);
    dinput::set_pointer_position(100, 50);
    draw_software_cursor(false);
    draw_software_cursor(true); // dialog mode
    dinput::set_pointer_position(-3, 50);
    draw_software_cursor(false);
    EXPECT_EQ(device.draws, (std::vector<std::pair<int, int>>{{95, 44}}));
}

TEST_F(MouseCursor, ReleaseResetsTheModes)
{
    request_cursor(1);
    update_cursor(0.3);
    release_cursor();
    const auto& c = mouse_cursor();
    EXPECT_EQ(c.cursor_mode, 4);
    EXPECT_EQ(c.shown_mode, 4);
    EXPECT_EQ(c.animation_time, 0.0);
    EXPECT_FALSE(c.hardware_cursor_shown);
    EXPECT_EQ(device.arrows.back(), false);
}

TEST_F(MouseCursor, TheGlideCoversAQuarterOfTheRestPerStepAndLandsExactly)
{
    dinput::set_pointer_position(0, 0);
    start_cursor_glide(100, 20);
    std::vector<int> xs;
    for (int step = 0; step < 40 && mouse_cursor().glide_target_x >= 0; ++step) {
        run_cursor_glide(1.0 / 60);
        xs.push_back(dinput::pointer_position().x);
    }
    ASSERT_GE(xs.size(), 4u);
    EXPECT_EQ(xs[0], 25);
    EXPECT_EQ(xs[1], 44); // 43.75
    EXPECT_EQ(xs[2], 58); // 57.8
    EXPECT_EQ(dinput::pointer_position().x, 100);
    EXPECT_EQ(dinput::pointer_position().y, 20);
    EXPECT_EQ(mouse_cursor().glide_target_x, -1) << "at the target the glide ends";
    EXPECT_EQ(mouse_cursor().glide_accumulator, 0.0);
}

TEST_F(MouseCursor, MovingTheMouseDuringAGlideCancelsIt)
{
    dinput::set_pointer_position(0, 0);
    start_cursor_glide(200, 0);
    run_cursor_glide(1.0 / 60);
    ASSERT_EQ(dinput::pointer_position().x, 50);
    dinput::set_pointer_position(60, 3);
    run_cursor_glide(1.0 / 60);
    EXPECT_EQ(mouse_cursor().glide_target_x, -1);
    EXPECT_EQ(mouse_cursor().glide_x, -1.0);
    EXPECT_EQ(dinput::pointer_position().x, 60);
}

TEST_F(MouseCursor, WithAutoMoveOffAGlideIsDroppedAndItsTimeKept)
{
    dinput::set_pointer_position(0, 0);
    start_cursor_glide(200, 0);
    run_cursor_glide(0.01); // below one step: time gathers
    mouse_cursor().auto_move = false;
    run_cursor_glide(0.01);
    EXPECT_EQ(mouse_cursor().glide_target_x, -1);
    EXPECT_DOUBLE_EQ(mouse_cursor().glide_accumulator, 0.01);
    EXPECT_EQ(dinput::pointer_position().x, 0);
}

TEST_F(MouseCursor, ASpeedBelowOneLandsAtOnce)
{
    mouse_cursor().speed = 0;
    dinput::set_pointer_position(0, 0);
    start_cursor_glide(300, 100);
    run_cursor_glide(1.0 / 60);
    EXPECT_EQ(dinput::pointer_position().x, 300);
    EXPECT_EQ(dinput::pointer_position().y, 100);
}

} // namespace
