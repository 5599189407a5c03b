#pragma once
// The scenario engine on the GL device at each screen size of the test's parameter: fonts
// ready, settings and every scenario global back at their start.
#include "device/d3d/font/font_environment_link.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/settings/settings.h"

#include "../adv/scenario_reset_helper.h"
#include "../device/d3d_gl/gl_app_fixture.h"

#include <utility>

namespace orvane::test {

class scenario_gl_test : public d3d_app_gl_test, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override
    {
        create_device(GetParam().first, GetParam().second);
        ASSERT_NE(device, nullptr);
        d3d::link_font_environment();
        ASSERT_TRUE(D3D_StartupGdiplus());
        settings = {};
        reset_message_scenario();
    }

    void TearDown() override
    {
        reset_message_scenario();
        D3D_ShutdownGdiplus();
        d3d::unlink_font_environment();
        settings = {};
        d3d_app_gl_test::TearDown();
    }
};

} // namespace orvane::test
