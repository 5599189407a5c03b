#pragma once
// Widgets on the application's null-backend device of 1280 x 720.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/font_environment.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>
#include "platform/d3d9/test_present_parameters.h"

namespace orvane::test {

struct colour_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

class widget_test : public testing::Test {
protected:
    void SetUp() override
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = test_present_parameters(1280, 720);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        device = D3D_GetDevice();
        recorder = platform::d3d9::null_renderer_of(device);
        ASSERT_NE(recorder, nullptr);
        d3d::font_environment().device = device;
    }

    void TearDown() override
    {
        d3d::font_environment() = {};
        D3DApp::Release();
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
    }

    // The states a draw may touch: render, sampler and stage states, texture 0 and the FVF.
    struct touched_states_t {
        std::array<DWORD, platform::d3d9::render_state_count> render;
        std::array<DWORD, platform::d3d9::sampler_state_count> sampler;
        std::array<std::array<DWORD, platform::d3d9::stage_state_count>, platform::d3d9::stage_count> stage;
        IDirect3DBaseTexture9* texture;
        DWORD fvf;
        bool operator==(const touched_states_t&) const = default;
    };
    touched_states_t touched_states() const
    {
        const auto& s = device->state();
        return {s.render, s.sampler[0], s.stage, s.textures[0], s.fvf};
    }

    template <class Vertex>
    std::vector<Vertex> vertices(std::size_t draw) const
    {
        std::vector<Vertex> result;
        if (draw >= recorder->draws.size())
            return result;
        const auto& bytes = recorder->draws[draw].vertices;
        result.resize(bytes.size() / sizeof(Vertex));
        std::memcpy(result.data(), bytes.data(), result.size() * sizeof(Vertex));
        return result;
    }

    IDirect3DDevice9* device = nullptr;
    platform::d3d9::null_renderer_t* recorder = nullptr;
};

} // namespace orvane::test
