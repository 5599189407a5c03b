// The two kinds of impact burst side by side on the GL device, drawn with the sample's own
// pictures: sparks with their second ring on the left, stone chips on the right, 0.2 s after they
// struck; the picture matches its golden.
#include "effect/catalogue/elements/stone_impact.h"
#include "effect_gl_fixture.h"
#include "foundation/runtime/random.h"
#include "sample_pictures.h"

#include "../device/d3d_gl/render_target_image.h"
#include "e2e/golden_check.h"

namespace orvane::test {
namespace {

class StoneImpactPixels : public effect_gl_test {};

TEST_F(StoneImpactPixels, sparks_and_chips_side_by_side_at_0_2_s_match_their_golden)
{
    for (const char* name : {"ball_02", "ball_05", "circle_02", "circle_10", "stone_01", "explo_00"})
        write_sample_effect_picture(name);
    look({0, 10, -30}, {0, 0, 0});
    RefreshEffectView();
    effect_random() = Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    efEffect::SpawnStoneImpact(D3DXVECTOR3(-9, 0, 0), 0, 0.5, 3.0f, 10.0f, true);
    efEffect::SpawnStoneImpact(D3DXVECTOR3(9, 0, 0), 1, 0.5, 3.0f, 10.0f, true);
    UpdateEffects(0);
    UpdateEffects(0.2);

    begin_scene(0xFF203040);
    for (const std::int32_t group : {0, 6, 2, 5, 8})
        DrawEffectLayer(group, -1);
    end_scene();
    e2e::expect_matches_golden(render_target_image(device), "stone_impacts");
}

} // namespace
} // namespace orvane::test
