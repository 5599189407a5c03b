// The laid trap on the GL device: its circle darkens the floor under the web and the ring (its
// colour taken away from what lies below), and the blend states are back afterwards.
#include "effect/catalogue/marks/set_trap.h"
#include "effect_gl_fixture.h"

namespace orvane::test {
namespace {

constexpr D3DCOLOR light_floor_grey = 0xFFA0A0A0;

class SetTrapPixels : public effect_gl_test {
protected:
    // A trap of size 2 at the origin, grown to full size, drawn in its layer over the grey floor
    // (the pictures are not beside the program: the quads are untextured).
    void draw_trap()
    {
        look({0, 8, -6}, {0, 0, 0});
        new efEffect::CSetTrap({0, 0, 0}, 2.0f);
        UpdateEffects(0);
        UpdateEffects(0.5);
        begin_scene(light_floor_grey);
        DrawEffectLayer(5, -1);
        end_scene();
    }
    D3DCOLOR on_floor(float x)
    {
        const POINT p = screen_of({x, 0, 0});
        return at(int(p.x), int(p.y));
    }
};

TEST_F(SetTrapPixels, the_circle_darkens_the_floor_under_the_ring)
{
    draw_trap();
    // Out to 1.6 the web, to 2 the circle, to 2.4 the ring; the ring lies alike over both points.
    const D3DCOLOR overCircle = on_floor(1.8f), ringAlone = on_floor(2.2f);
    expect_colour(on_floor(3.0f), light_floor_grey, 1, "beyond the trap");
    // The circle (colour 100 of 255 premultiplied in its group, doubled where the pass's colour
    // operation doubles it) leaves floor x (1 - colour) under it; the ring (alpha 200) lets 55 / 255
    // of that through: 13 to 27 darker. A plain alpha blend of the circle leaves the point about as
    // light as the ring alone.
    for (int shift : {16, 8, 0}) {
        const int darkened = int(overCircle >> shift & 0xFF), plain = int(ringAlone >> shift & 0xFF);
        EXPECT_GE(plain - darkened, 11) << "channel at bit " << shift;
        EXPECT_LE(plain - darkened, 29) << "channel at bit " << shift;
    }
    DWORD source = 0, destination = 0;
    device->GetRenderState(D3DRS_SRCBLEND, &source);
    device->GetRenderState(D3DRS_DESTBLEND, &destination);
    EXPECT_EQ(source, DWORD(D3DBLEND_SRCALPHA)) << "the blend states are put back";
    EXPECT_EQ(destination, DWORD(D3DBLEND_INVSRCALPHA));
}

} // namespace
} // namespace orvane::test
