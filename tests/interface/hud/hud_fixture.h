#pragma once
// The head-up display on a real core with a 3D layer: a fixed camera and letterbox for the
// projection to layout space, and the floor's size for the cells' world points.
#include "facade_fixture.h"

#include "battle/stratum/grid.h"
#include "battle/stratum/grid_world.h"
#include "core/view_rect.h"

#include <gtest/gtest.h>

namespace orvane::test {

class HudTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        mode->on_activate(); // the 3D layer joins its core, as a dungeon's does
        stratum::set_grid_size(20, 10);
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::view_scale() = 2.0;
        core::view_rect() = {40, 10, 2600, 1450};
        camera.viewport = {0, 0, 2640, 1460, 0.0f, 1.0f};
        // x across the screen, the floor's depth up it.
        camera.view_projection = D3DXMATRIX{};
        camera.view_projection._11 = 0.02f;
        camera.view_projection._32 = 0.04f;
        camera.view_projection._33 = 0.01f;
        camera.view_projection._44 = 1.0f;
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        FacadeTest::TearDown();
    }

    // A world point on the layout under the fixed camera, step by step as the display maps it.
    D3DXVECTOR2 expected_layout(const D3DXVECTOR3& world) const
    {
        const float nx = world.x * 0.02f;
        const float ny = world.z * 0.04f;
        const float screen_x = (1.0f + nx) * 0.5f * 2640.0f;
        const float screen_y = (1.0f - ny) * 0.5f * 1460.0f;
        const float k = 1.0f / 2.0f;
        return {(screen_x - 40.0f) * k, (screen_y - 10.0f) * k};
    }

    render::camera_info_t camera;
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

} // namespace orvane::test
