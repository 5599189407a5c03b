#pragma once
// Effects drawn on the GL device through the registry's passes: the 3D test scene's camera and
// viewport, the effect view installed, and no effect or batch left between tests.
#include "../scene_gl/scene3d_gl_fixture.h"
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cstdlib>

namespace orvane::test {

class effect_gl_test : public scene3d_gl_test {
protected:
    void SetUp() override
    {
        scene3d_gl_test::SetUp();
        ClearEffects();
        effect_hooks() = {};
        effect::install_effect_view();
    }
    void TearDown() override
    {
        ClearEffects();
        effect_hooks() = {};
        GetEffectView() = {};
        scene3d_gl_test::TearDown();
    }

    // Draws one group of registered particles as a frame does: an update pass, then the group.
    void draw_group(std::int32_t group)
    {
        UpdateEffects(0);
        DrawEffectLayer(group, -1);
    }

    // Each channel within the tolerance.
    static void expect_colour(D3DCOLOR actual, D3DCOLOR expected, int tolerance, const char* what)
    {
        for (int shift : {16, 8, 0}) {
            const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
            EXPECT_LE(std::abs(a - e), tolerance) << what << ": channel at bit " << shift << " is " << a
                                                  << ", expected " << e;
        }
    }
};

} // namespace orvane::test
