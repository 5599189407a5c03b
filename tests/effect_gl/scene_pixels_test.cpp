// The ambient scene's fast blue streaks drawn on the GL device from a fixed scene camera: each
// streak in front of the camera lights the pixel its position projects to, and the whole picture
// matches its golden.
#include "effect/scene/scene_mgr.h"
#include "effect/scene/scene_settings.h"
#include "effect_gl_fixture.h"
#include "foundation/runtime/random.h"

#include "../device/d3d_gl/render_target_image.h"
#include "e2e/golden_check.h"

#include <numbers>

namespace orvane::test {
namespace {

constexpr std::int32_t scenario_pass_mask = std::int32_t(0x80000000u);

class ScenePixels : public effect_gl_test {
protected:
    void TearDown() override
    {
        SceneRelease();
        GetSceneInfo() = {};
        GetSceneCamera() = {};
        effect_gl_test::TearDown();
    }
};

TEST_F(ScenePixels, blue_streaks_from_a_fixed_scene_camera_match_their_golden)
{
    look({0, 5, -20}, {0, 0, 0});
    effect_random() = Xorshift::xorshift128_t{0x2468ACE0, 0x13579BDF, 0x0F0F0F0F, 0x77777777};
    SceneSetInfo(3, "", 1, 4, 4);
    SceneSetArea(12, 12, -12);
    SceneSetCamera(0, 0, 0, 0);
    SceneExec(true);
    ASSERT_NE(SceneMgr, nullptr);
    // A soft round glow in place of the sample's image.
    SceneMgr->texture = texture_64([](int x, int y) {
        const float dx = (x - 31.5f) / 32, dy = (y - 31.5f) / 32;
        const float fall = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
        return D3DCOLOR(std::lround(fall * 255)) << 24 | 0xFFFFFF;
    });
    UpdateEffects(0);

    begin_scene(0xFF000000);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    DrawEffectLayer(5, scenario_pass_mask);
    end_scene();

    // The scene camera: at the origin looking along +z, 60 degrees over the layout's aspect.
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 eye(0, 0, 0), ahead(0, 0, 1), up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &ahead, &up);
    D3DXMatrixPerspectiveFovLH(&projection, std::numbers::pi_v<float> / 3, 1280.0f / 720.0f, 1, 2000);
    const D3DVIEWPORT9 viewport = D3D_GetApp()->viewport;
    int checked = 0;
    for (const auto& particle : SceneMgr->particles) {
        if (!particle || !(particle->flags & scene_particle_alive) || particle->current.position.z < 4)
            continue;
        D3DXVECTOR3 screen;
        D3DXVec3Project(&screen, &particle->current.position, &viewport, &projection, &view, nullptr);
        const int x = int(std::lround(screen.x)), y = int(std::lround(screen.y));
        if (x < 2 || y < 2 || x > 637 || y > 357)
            continue;
        const D3DCOLOR lit = at(x, y);
        EXPECT_GT(lit & 0xFF, 0x18u) << "streak at " << x << ", " << y;
        EXPECT_GE(lit & 0xFF, lit >> 16 & 0xFF) << "blue over red at " << x << ", " << y;
        ++checked;
    }
    EXPECT_GT(checked, 20);
    e2e::expect_matches_golden(render_target_image(device), "scene_blue_streaks");
}

} // namespace
} // namespace orvane::test
