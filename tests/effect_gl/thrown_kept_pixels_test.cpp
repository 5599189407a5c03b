// The spear's and the talisman's own draws on the GL device: the kept particle is drawn in world
// space whatever world transform the frame had set, unlit (white, not the black of a lit quad
// without lights), and the layer's pass leaves the lighting and the world transform as it found
// them.
#include "device/d3d/app/d3d_app.h"
#include "effect/catalogue/projectiles/fire_spear.h"
#include "effect/catalogue/projectiles/talisman_strike.h"
#include "effect_gl_fixture.h"

#include <functional>

namespace orvane::test {
namespace {

constexpr D3DCOLOR kept_background = 0xFF202020;

class ThrownKeptPixels : public effect_gl_test {
protected:
    // Starts the effect, steps it once, then draws layer 2 over a frame whose lighting is on and
    // whose world transform is pushed far aside; answers the colour on the screen at the point.
    D3DCOLOR drawn_at(const std::function<void()>& start, const D3DXVECTOR3& point)
    {
        look({0, 6, -6}, {0, 0, 0});
        start();
        UpdateEffects(0);
        UpdateEffects(0.05);
        begin_scene(kept_background);
        D3DXMatrixTranslation(&aside, 40, 0, 0);
        D3D_SetTransform(D3DTS_WORLD, &aside);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        DrawEffectLayer(2, -1);
        end_scene();
        const POINT p = screen_of(point);
        return at(int(p.x), int(p.y));
    }
    void expect_states_put_back()
    {
        DWORD lighting = FALSE;
        device->GetRenderState(D3DRS_LIGHTING, &lighting);
        EXPECT_EQ(lighting, DWORD(TRUE)) << "lighting back on";
        D3DXMATRIX world;
        device->GetTransform(D3DTS_WORLD, &world);
        EXPECT_EQ(world, aside) << "the device's world transform back";
        EXPECT_EQ(static_cast<const D3DXMATRIX&>(D3D_GetApp()->world), aside) << "the cached one too";
    }

    D3DXMATRIX aside;
};

// A spear hanging at the origin (rise 0, a long hang): its untextured white strip shows there.
TEST_F(ThrownKeptPixels, the_spear_shows_where_it_hangs_and_the_states_come_back)
{
    const D3DCOLOR shown = drawn_at(
        [] {
            new efEffect::CFireSpear("no_such_strip", {0, 0, 0}, {0, 0, 0}, {0, 0, 4}, 2.0f, 0.0f, 0, 0.0, 5.0,
                                     1.0, -1.0);
        },
        {0, 0, 0});
    expect_colour(shown, 0xFFFFFFFF, 8, "its untextured white quad, unlit, at its world position");
    expect_states_put_back();
}

// A talisman lying flat at the origin, half way through a long flight along x from -1 to 1.
TEST_F(ThrownKeptPixels, the_talisman_shows_where_it_flies_and_the_states_come_back)
{
    const D3DCOLOR shown = drawn_at(
        [] { new efEffect::CMorvekAttack({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.0f, 0.1, 3.0f); }, {0, 0, 0});
    expect_colour(shown, 0xFFFFFFFF, 8, "its untextured white quad, unlit, at its world position");
    expect_states_put_back();
}

} // namespace
} // namespace orvane::test
