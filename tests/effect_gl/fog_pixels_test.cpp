// A pre-transformed quad drawn by a vertex batch carries its fog factor in its specular alpha and
// blends toward the fog colour by it.
#include "effect/toolkit/effect_colour.h"
#include "effect_gl_fixture.h"

#include <bit>

namespace orvane::test {
namespace {

// A quad of fixed screen corners whose specular alpha is the fog factor at its depth.
class fogged_quad : public CBillboard {
public:
    fogged_quad(float depth, D3DCOLOR colour)
        : CBillboard(SBillboardDesc({0, 0, 0}, 1, 1, 0, colour, {0, 0, 1, 1}), 10.0, 0), depth(depth)
    {
    }
    int BuildVertices(void* out) override
    {
        const std::uint32_t specular = FogFactor(GetEffectView().fog, depth, 0);
        const float x[4] = {100, 200, 100, 200}, y[4] = {100, 100, 200, 200};
        auto* vertices = static_cast<BillboardVertex*>(out);
        for (int i = 0; i < 4; ++i)
            vertices[i] = {x[i], y[i], 0.5f, 1.0f, current.colour, specular, 0, 0};
        return 4;
    }

    float depth;
};

class EffectFogPixels : public effect_gl_test {};

TEST_F(EffectFogPixels, a_fogged_quad_blends_toward_the_fog_colour_by_its_factor)
{
    const float start = 10, end = 110;
    const D3DCOLOR fog_colour = 0xFF0000FF, quad_colour = 0xFFFF0000;
    struct case_t {
        float depth;
        // The fog factor of linear fog at that depth, as its byte.
        std::uint32_t factor;
    };
    for (const case_t& c : {case_t{60, 127}, case_t{5, 255}, case_t{85, 63}, case_t{200, 0}}) {
        SCOPED_TRACE(c.depth);
        begin_scene(0xFF000000);
        device->SetRenderState(D3DRS_FOGENABLE, TRUE);
        device->SetRenderState(D3DRS_RANGEFOGENABLE, TRUE);
        device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
        device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
        device->SetRenderState(D3DRS_FOGSTART, std::bit_cast<DWORD>(start));
        device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(end));
        device->SetRenderState(D3DRS_FOGCOLOR, fog_colour);
        register_effect_primitive(new fogged_quad(c.depth, quad_colour));
        draw_group(0);
        end_scene();
        // colour x f + fog colour x (1 - f), per channel.
        const float f = float(c.factor) / 255.0f;
        const D3DCOLOR expected = D3DCOLOR(std::lround(255 * f)) << 16 | D3DCOLOR(std::lround(255 * (1 - f)));
        expect_colour(at(150, 150), expected, 2, "inside");
        expect_colour(at(50, 50), 0x000000, 0, "outside");
        ClearEffects();
    }
}

} // namespace
} // namespace orvane::test
