// `_BeginStaffroll` through the ambient port's implementation: a script starts the roll once, a
// second start while it runs and a start without a file name answer false, and a wrong argument
// is the binding's error.
#include "effect/scene/ambient_bindings.h"
#include "front/staff_roll/staff_process.h"
#include "script/ambient_port.h"

#include "foundation/settings/registry.h"
#include "script/script_fixture.h"
#include "front/staff_roll/staff_roll_fakes.h"

namespace orvane::test {
namespace {

class StaffBinding : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        reg_delete_value(settings_key::product, "main", "StaffSkip");
        front::install_staff_roll_media(&media);
        effect::install_ambient_port();
        effect::staffroll_starter() = front::begin_staffroll;
    }
    void TearDown() override
    {
        if (front::CStaffProcess* process = front::staff_roll_state().process)
            process->Release();
        effect::staffroll_starter() = nullptr;
        script::ports::ambient.uninstall();
        front::install_staff_roll_media(nullptr);
        ScriptFixture::TearDown();
    }
    static int rolls_running()
    {
        int count = 0;
        for (const CProcess* process : CProcess::process_stack())
            count += process->is_named("Staffroll");
        return count;
    }

    staff_fake_media_t media;
    staff_data_file_t file{"staff_binding_test_roll", one_line_sheet()};
};

TEST_F(StaffBinding, AScriptStartsTheRollOnce)
{
    EXPECT_EQ(results("return _BeginStaffroll('staff_binding_test_roll', true)"), "true");
    EXPECT_EQ(rolls_running(), 1);
    EXPECT_TRUE(front::staff_roll_state().dark_background);
    EXPECT_EQ(results("return _BeginStaffroll('staff_binding_test_roll', false)"), "false");
    EXPECT_EQ(rolls_running(), 1);
    EXPECT_NE(log_text().find("staffroll begin error(running)"), std::string::npos);
}

TEST_F(StaffBinding, AStartWithoutAFileNameIsAMissingFile)
{
    EXPECT_EQ(results("return _BeginStaffroll(nil, false)"), "false");
    EXPECT_NE(log_text().find("SSRData load error(size:0 265)"), std::string::npos);
    EXPECT_EQ(rolls_running(), 1); // its four seconds of background
    EXPECT_NE(results("return _BeginStaffroll('a', true, 3)").find("error in function '_BeginStaffroll'."),
              std::string::npos);
}

} // namespace
} // namespace orvane::test
