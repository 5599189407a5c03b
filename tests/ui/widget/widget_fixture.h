#pragma once
// Widgets on a null device of 1280 x 720, drawing through the fonts' device.
#include "device/d3d/font_environment.h"
#include "platform/d3d9/null_device.h"

#include <array>
#include <cstring>
#include <vector>

namespace orvane::test {

struct colour_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

class widget_test : public null_device_test {
protected:
    void SetUp() override
    {
        null_device_test::SetUp();
        D3DPRESENT_PARAMETERS params = device->present_parameters();
        params.BackBufferWidth = 1280;
        params.BackBufferHeight = 720;
        ASSERT_EQ(device->Reset(&params), S_OK);
        d3d::font_environment().device = device;
    }

    void TearDown() override
    {
        d3d::font_environment() = {};
        null_device_test::TearDown();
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
};

} // namespace orvane::test
