#include "app/window/balloon_tip.h"
#include "app/window/capabilities.h"
#include "app/frame/scripted_frame.h"
#include "app/online/login_params.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/test_present_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orvane;
using namespace orvane::app;

std::string param(const char* key)
{
    const char* value = get_login_param(key);
    return value ? value : "(none)";
}

} // namespace

TEST(LoginParams, AKeyStartsTheSearchAndNoKeyGoesOnWithIt)
{
    set_login_state({{"User", "ann"}, {"mode", "x"}, {"USER", "bob"}, {"user", "cid"}}, false);
    EXPECT_EQ(param("user"), "ann");
    EXPECT_EQ(param(nullptr), "bob");
    EXPECT_EQ(param(nullptr), "cid");
    EXPECT_EQ(param(nullptr), "(none)");
    EXPECT_EQ(param("MODE"), "x");
    EXPECT_EQ(param("user"), "ann"); // a key starts at the beginning again
    EXPECT_EQ(param("absent"), "(none)");
    set_login_state({}, false);
}

TEST(Capabilities, ShadersNeedTheSettingAndADeviceOfVersion2)
{
    EXPECT_FALSE(can_use_vs20()); // no device
    EXPECT_FALSE(can_disable_composition());
    EXPECT_FALSE(can_use_d3d9on12());

    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    ASSERT_TRUE(D3DApp::CreateDirect3D(false));
    D3DPRESENT_PARAMETERS params = test::test_present_parameters(64, 64);
    ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
    auto& caps = D3D_GetApp()->caps;
    struct case_t {
        DWORD vertex, pixel;
        bool vs20, ps20;
    };
    for (const auto& c : {case_t{D3DVS_VERSION(2, 0), D3DPS_VERSION(2, 0), true, true},
                          case_t{D3DVS_VERSION(3, 0), D3DPS_VERSION(1, 4), true, false},
                          case_t{D3DVS_VERSION(1, 1), D3DPS_VERSION(3, 0), false, true}}) {
        caps.VertexShaderVersion = c.vertex;
        caps.PixelShaderVersion = c.pixel;
        EXPECT_EQ(can_use_vs20(), c.vs20) << std::hex << c.vertex;
        EXPECT_EQ(can_use_ps20(), c.ps20) << std::hex << c.pixel;
    }
    caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
    reg_write_dword("main", "ShaderEnable", 0);
    EXPECT_FALSE(can_use_vs20());
    reg_delete_value(settings_key::product, "main", "ShaderEnable");
    EXPECT_TRUE(can_use_vs20());
    D3DApp::Release();
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
}

TEST(BalloonTip, ShownOnlyWhileEnabledAfterTheSetDelay)
{
    platform::win::dialog_t dialog;
    dialog.body = [](platform::win::dialog_frame_t& frame) {
        frame.button(1, "OK");
        balloon_tip(frame, "closes the dialog");
    };
    test::scripted_frame_t frame(dialog);
    settings.balloon_time = 750;
    frame.turn();
    settings.balloon_enable = 0;
    frame.turn();
    settings = settings_t{};
    ASSERT_EQ(frame.tips.size(), 1u);
    EXPECT_EQ(frame.tips.front(), (std::pair<std::string, int>{"closes the dialog", 750}));
}
