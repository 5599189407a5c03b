#pragma once
// The head-up display on a real core with a 3D layer: a fixed camera and letterbox for the
// projection to layout space, and the floor's size for the cells' world points.
#include "facade_fixture.h"

#include "battle/stratum/grid.h"
#include "battle/stratum/grid_world.h"
#include "fixed_view.h"

#include <gtest/gtest.h>

namespace orvane::test {

class HudTest : public FacadeTest {
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        mode->on_activate(); // the 3D layer joins its core, as a dungeon's does
        stratum::set_grid_size(20, 10);
    }

    // A world point on the layout under the fixed camera.
    D3DXVECTOR2 expected_layout(const D3DXVECTOR3& world) const { return fixed_view_t::layout_point(world); }

    fixed_view_t view;
    render::camera_info_t& camera = view.camera;
};

} // namespace orvane::test
