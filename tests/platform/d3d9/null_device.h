#pragma once
// A null-backend device for the logic tests of the layer.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>
#include "platform/d3d9/test_present_parameters.h"

namespace orvane::test {

class null_device_test : public testing::Test {
protected:
    void SetUp() override
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        direct3d = Direct3DCreate9(D3D_SDK_VERSION);
        ASSERT_NE(direct3d, nullptr);
        D3DPRESENT_PARAMETERS params = test_present_parameters(64, 32);
        ASSERT_EQ(direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device), S_OK);
        recorder = platform::d3d9::null_renderer_of(device);
        ASSERT_NE(recorder, nullptr);
    }

    void TearDown() override
    {
        if (device) {
            EXPECT_EQ(device->Release(), 0u);
        }
        direct3d->Release();
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    }

    IDirect3D9* direct3d = nullptr;
    IDirect3DDevice9* device = nullptr;
    platform::d3d9::null_renderer_t* recorder = nullptr;
};

} // namespace orvane::test
