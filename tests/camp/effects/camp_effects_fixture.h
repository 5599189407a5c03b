#pragma once
// A camp over a party interface that says whether it is the dungeon's, with the application's
// null-backend device, an empty effect registry and the letterbox of a 1280 x 720 screen.
#include "camp_fixture.h"
#include "d3d_app_fixture.h"

#include "core/fake_ports.h"
#include "core/view_rect.h"
#include "effect/registry/effect.h"
#include "effect/registry/frame_loops.h"
#include "platform/d3d9/null_renderer.h"

#include <cstring>
#include <vector>

namespace orvane::camp::test {

class place_io_t : public data::io_t {
public:
    bool in_dungeon() override { return dungeon; }
    bool dungeon = false;
};

class CampEffects : public CampTest {
protected:
    void SetUp() override
    {
        device = orvane::test::start_null_device_app();
        ASSERT_NE(device, nullptr);
        ResetEffectRegistry();
        saved_view = core::view_rect();
        saved_scale = core::view_scale();
        core::view_rect() = {0, 0, 1280, 720};
        core::view_scale() = 1.0;
    }
    void TearDown() override
    {
        CampTest::TearDown();
        ClearEffects();
        core::view_rect() = saved_view;
        core::view_scale() = saved_scale;
        orvane::test::stop_null_device_app();
    }

    system_t& open(bool dungeon)
    {
        io->dungeon = dungeon;
        auto facility =
            std::make_shared<fake_facility_t>([this](system_t& system) { first_node = attach_node(system); });
        EXPECT_EQ(open_camp_process(io, facility), 1);
        return *running_camp();
    }

    // A sub-step of `dt` seconds, with game time running or standing.
    static advancer::state_t step(double dt, bool running = true)
    {
        advancer::state_t state;
        state.dt = dt;
        state.running = running;
        state.advance_dt = running ? dt : 0.0;
        return state;
    }

    struct vertex_t {
        float x, y, z, rhw;
        std::uint32_t colour;
    };
    // The vertices of a recorded draw of 20-byte vertices.
    static std::vector<vertex_t> vertices_of(const platform::d3d9::draw_record_t& draw)
    {
        std::vector<vertex_t> vertices(draw.vertices.size() / sizeof(vertex_t));
        std::memcpy(vertices.data(), draw.vertices.data(), vertices.size() * sizeof(vertex_t));
        return vertices;
    }
    const std::vector<platform::d3d9::draw_record_t>& draws() const
    {
        return platform::d3d9::null_renderer_of(device)->draws;
    }

    IDirect3DDevice9* device = nullptr;
    orvane::test::fake_shell_port shell;
    std::shared_ptr<place_io_t> io = std::make_shared<place_io_t>();
    core::view_rect_t saved_view;
    double saved_scale = 1.0;
};

} // namespace orvane::camp::test
