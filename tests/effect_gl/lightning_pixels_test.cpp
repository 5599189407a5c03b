// A straight bolt and a three-point beam drawn on the GL device: the ribbon covers the line it
// runs along, as wide as its world width, and nothing beside or beyond it.
#include "effect/lightning/beam.h"
#include "effect/lightning/thunder.h"
#include "effect_gl_fixture.h"

namespace orvane::test {
namespace {

class LightningPixels : public effect_gl_test {
protected:
    void SetUp() override
    {
        effect_gl_test::SetUp();
        look({0, 0, -10}, {0, 0, 0});
    }
    D3DCOLOR at_point(const D3DXVECTOR3& point)
    {
        const POINT p = screen_of(point);
        return at(int(p.x), int(p.y));
    }
};

TEST_F(LightningPixels, a_bolt_without_jitter_is_a_straight_ribbon_of_its_width)
{
    auto* bolt = new CEffectThunder({-3, 0, 0}, {0, 0, 0}, {3, 0, 0}, 0.2f, 0, 0);
    bolt->segmentCount = 8;
    bolt->BuildBolt();
    bolt->lastPoint = 8;
    begin_scene(0xFF000000);
    draw_group(5);
    end_scene();
    for (float x : {-2.5f, -1.0f, 0.3f, 2.0f})
        expect_colour(at_point({x, 0, 0}), 0xFFA0FF, 2, "on the bolt");
    for (float y : {-0.2f, 0.2f})
        expect_colour(at_point({1, y * 1.5f, 0}), 0x000000, 0, "beside it");
    expect_colour(at_point({3.5f, 0, 0}), 0x000000, 0, "beyond its end");
}

TEST_F(LightningPixels, a_beam_through_three_points_covers_both_legs)
{
    auto* beam = new CEffectBeam(0xFF00FF00, false, 0.15f, 0, 10.0);
    for (const D3DXVECTOR3& point : {D3DXVECTOR3(-3, -1, 0), D3DXVECTOR3(0, 1, 0), D3DXVECTOR3(3, -1, 0)})
        beam->AddPoint(point);
    begin_scene(0xFF000000);
    draw_group(5);
    end_scene();
    expect_colour(at_point({-1.5f, 0, 0}), 0x00FF00, 2, "the first leg");
    expect_colour(at_point({1.5f, 0, 0}), 0x00FF00, 2, "the second leg");
    expect_colour(at_point({-1.5f, -0.6f, 0}), 0x000000, 0, "below the first leg");
    expect_colour(at_point({0, -0.5f, 0}), 0x000000, 0, "under the apex");
}

} // namespace
} // namespace orvane::test
