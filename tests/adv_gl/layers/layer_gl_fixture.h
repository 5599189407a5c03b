#pragma once
// The scenario's layers on the GL device: the scene drawn once into the back buffer, and every
// layer, capture and picture port gone after each test.
#include "adv/layers/scenario_layers.h"
#include "script/picture_port.h"

#include "adv/scenario_reset_helper.h"
#include "device/d3d_gl/gl_app_fixture.h"

namespace orvane::test {

class layer_gl_test : public d3d_app_gl_test {
protected:
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        adv::capture_state() = {};
        script::ports::picture.uninstall();
        reset_message_scenario();
        d3d_app_gl_test::TearDown();
    }

    void draw()
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        adv::DrawLayers(1.0);
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    static int red(D3DCOLOR c) { return int(c >> 16 & 0xFF); }
    static int green(D3DCOLOR c) { return int(c >> 8 & 0xFF); }
    static int blue(D3DCOLOR c) { return int(c & 0xFF); }
};

} // namespace orvane::test
