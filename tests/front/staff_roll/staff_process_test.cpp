// The staff roll's process on a fake clock: the first roll ever is neither skipped nor sped up
// and allows the next ones; Escape and the right button skip into the four-second fade; Ctrl
// gives ten seconds of roll a second and a fade of 0.4 s; a file that cannot be laid out shows
// the background for four seconds; one roll at a time.
#include "front/staff_roll/staff_process.h"

#include "foundation/log/log.h"
#include "foundation/settings/registry.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"

#include "front/log_text.h"
#include "front/staff_roll/staff_roll_fakes.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

constexpr char staff_test_roll[] = "staff_process_test_roll";

class StaffProcess : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        platform::dinput::reset_input_devices();
        reg_delete_value(settings_key::product, "main", "StaffSkip");
        front::install_staff_roll_media(&media);
    }
    void TearDown() override
    {
        if (front::CStaffProcess* process = state().process)
            process->Release();
        front::install_staff_roll_media(nullptr);
        platform::dinput::reset_input_devices();
    }

    static front::staff_roll_state_t& state() { return front::staff_roll_state(); }
    static bool running() { return CProcess::Topmost("Staffroll") != nullptr; }
    // One frame of `seconds`: the process's update, then its draw while it lives.
    static void frame(double seconds)
    {
        if (front::CStaffProcess* process = state().process) {
            process->Update(seconds);
            if (state().process)
                process->Draw();
        }
    }
    static double roll_clock() { return state().rolls.at(0)->clock(); }

    staff_fake_media_t media;
    staff_data_file_t file{staff_test_roll, one_line_sheet()};
};

TEST_F(StaffProcess, TheFirstRollIsNeitherSkippedNorSpedUpAndEndsByItself)
{
    EXPECT_TRUE(front::begin_staffroll(staff_test_roll, true));
    EXPECT_EQ(reg_read_dword("main", "StaffSkip"), 1u);
    EXPECT_EQ(state().skip_allowed, 0u);
    ASSERT_TRUE(running());
    platform::dinput::set_key(DIK_ESCAPE, true);
    platform::dinput::set_key(DIK_LCONTROL, true);
    platform::dinput::set_mouse_button(1, true);
    frame(0.5);
    EXPECT_EQ(state().fade_timer, front::staff_never);
    EXPECT_DOUBLE_EQ(roll_clock(), 500);

    double seconds = 0.5;
    while (running() && seconds < 20) {
        frame(0.1);
        seconds += 0.1;
    }
    EXPECT_FALSE(running());
    EXPECT_NEAR(seconds, 1.5 + 4, 0.11); // drawn to its end at 1.44 s, finished seen at the next update
    EXPECT_EQ(state().process, nullptr);
    EXPECT_TRUE(state().rolls.empty());
}

TEST_F(StaffProcess, TheNextRollSkipsIntoTheFourSecondFade)
{
    reg_write_dword("main", "StaffSkip", 1);
    for (const bool by_key : {true, false}) {
        ASSERT_TRUE(front::begin_staffroll(staff_test_roll, false));
        EXPECT_EQ(state().skip_allowed, 1u);
        frame(0.1);
        EXPECT_EQ(state().fade_timer, front::staff_never);
        if (by_key)
            platform::dinput::set_key(DIK_ESCAPE, true);
        else
            platform::dinput::set_mouse_button(1, true);
        frame(0.1);
        EXPECT_DOUBLE_EQ(state().fade_timer, 0.1) << by_key;
        platform::dinput::reset_input_devices();
        frame(3.8);
        EXPECT_TRUE(running()) << by_key;
        frame(0.1);
        EXPECT_FALSE(running()) << by_key;
    }
}

TEST_F(StaffProcess, CtrlGivesTenSecondsOfRollASecondAndAShortFade)
{
    reg_write_dword("main", "StaffSkip", 1);
    ASSERT_TRUE(front::begin_staffroll(staff_test_roll, true));
    platform::dinput::set_key(DIK_RCONTROL, true);
    frame(0.1);
    EXPECT_DOUBLE_EQ(roll_clock(), 100 + 1000);
    frame(0.1);
    EXPECT_TRUE(state().finished);
    frame(0.2);
    EXPECT_DOUBLE_EQ(state().fade_timer, 2);
    frame(0.2);
    EXPECT_FALSE(running());
}

TEST_F(StaffProcess, AFileThatCannotBeLaidOutShowsTheBackgroundForFourSeconds)
{
    for (const char* name : {"staff_process_test_missing", static_cast<const char*>(nullptr)}) {
        log_start();
        EXPECT_FALSE(front::begin_staffroll(name, true));
        const std::string log = log_text();
        EXPECT_NE(log.find("SSRData load error(size:0 265)"), std::string::npos);
        EXPECT_NE(log.find("staffroll begin error(new CStaffRoll)"), std::string::npos);
        ASSERT_TRUE(running());
        EXPECT_TRUE(state().rolls.empty());
        frame(0); // the first draw finds no roll to wait for
        frame(3.9);
        EXPECT_TRUE(running());
        frame(0.1);
        EXPECT_FALSE(running());
    }
}

TEST_F(StaffProcess, ASecondStartWhileARollRunsIsRefused)
{
    ASSERT_TRUE(front::begin_staffroll(staff_test_roll, true));
    front::CStaffProcess* first = state().process;
    EXPECT_FALSE(front::begin_staffroll(staff_test_roll, false));
    EXPECT_NE(log_text().find("staffroll begin error(running)"), std::string::npos);
    EXPECT_EQ(state().process, first);
    EXPECT_EQ(state().rolls.size(), 1u);
    EXPECT_TRUE(state().dark_background);
}

} // namespace
} // namespace orvane::test
