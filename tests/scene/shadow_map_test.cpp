// The field shadow map on the null device: its targets and their formats, the saved states, the
// passes' targets and effect, the shadow sub-passes of the subset draw, and the light camera's fit.
#include "device/d3d/resources/d3d_surface.h"
#include "field_draw_fixture.h"
#include "scene/field/shadow_light_fit.h"
#include "scene/field/shadow_map.h"

#include <random>

namespace orvane::test {
namespace {

using scene::CShadowMap;
using scene::field_render_state;

class ShadowMapTest : public FieldDrawTest {
protected:
    void TearDown() override
    {
        D3D_GetApp()->direct3d->refused_formats.clear();
        FieldDrawTest::TearDown();
    }
    // A shadow map with the sample effect and targets of 128 texels.
    static std::shared_ptr<CShadowMap> make_shadow_map()
    {
        auto shadow = std::make_shared<CShadowMap>();
        EXPECT_EQ(shadow->LoadEffect(sample_shader("ShadowMap.fx").c_str()), S_OK);
        EXPECT_EQ(shadow->CreateTargets(128, 128), S_OK);
        return shadow;
    }
};

TEST_F(ShadowMapTest, TheTargetIsR16FElseR32FAndNoneWithoutEither)
{
    struct case_t {
        std::vector<D3DFORMAT> refused;
        HRESULT result;
        D3DFORMAT format;
    };
    const case_t cases[] = {
        {{}, S_OK, D3DFMT_R16F},
        {{D3DFMT_R16F}, S_OK, D3DFMT_R32F},
        {{D3DFMT_R16F, D3DFMT_R32F}, D3DERR_NOTAVAILABLE, D3DFMT_UNKNOWN},
    };
    for (const case_t& c : cases) {
        D3D_GetApp()->direct3d->refused_formats = c.refused;
        CShadowMap shadow;
        EXPECT_EQ(shadow.CreateTargets(64, 64), c.result);
        if (FAILED(c.result)) {
            EXPECT_EQ(shadow.target, nullptr);
            EXPECT_EQ(shadow.depth, nullptr);
            continue;
        }
        ASSERT_NE(shadow.target, nullptr);
        EXPECT_EQ(shadow.target->format, c.format);
        EXPECT_EQ(shadow.target->name, "SHADOWMAP");
        ASSERT_NE(shadow.depth, nullptr);
        EXPECT_EQ(shadow.depth->name, "SHADOWDEPTH");
        EXPECT_EQ(shadow.depth->desc.Format, D3DFMT_D16);
        EXPECT_EQ(shadow.depth->desc.Width, 64u);
    }
}

TEST_F(ShadowMapTest, TheElevenStatesComeBackAndTheTargetsToo)
{
    const auto shadow = make_shadow_map();
    const DWORD values[] = {TRUE, TRUE, TRUE, TRUE, D3DZB_FALSE, FALSE, TRUE, FALSE, D3DBLEND_DESTCOLOR,
                            D3DBLEND_SRCCOLOR, D3DCULL_CW};
    for (std::size_t i = 0; i < CShadowMap::saved_state_order.size(); ++i)
        device->SetRenderState(CShadowMap::saved_state_order[i], values[i]);
    IDirect3DSurface9* before = nullptr;
    device->GetRenderTarget(0, &before);
    look_ahead();

    shadow->BeginCasterPass();
    ASSERT_EQ(shadow->BeginCasterTarget(), S_OK);
    IDirect3DSurface9* during = nullptr;
    device->GetRenderTarget(0, &during);
    EXPECT_NE(during, before) << "the shadow target is bound";
    during->Release();
    DWORD lighting = 1;
    device->GetRenderState(D3DRS_LIGHTING, &lighting);
    EXPECT_EQ(lighting, 0u);
    EXPECT_EQ(d3d::current_effect(), shadow->effect);
    D3DVIEWPORT9 viewport{};
    device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 128u);

    shadow->EndCasterPass();
    IDirect3DSurface9* after = nullptr;
    device->GetRenderTarget(0, &after);
    EXPECT_EQ(after, before);
    after->Release();
    device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 640u);

    shadow->BeginReceiverPass();
    DWORD destination = 0;
    device->GetRenderState(D3DRS_DESTBLEND, &destination);
    EXPECT_EQ(destination, DWORD(D3DBLEND_SRCCOLOR)) << "receivers darken what is drawn";
    shadow->EndReceiverPass();
    shadow->RestoreStates();
    for (std::size_t i = 0; i < CShadowMap::saved_state_order.size(); ++i) {
        DWORD value = 0;
        device->GetRenderState(CShadowMap::saved_state_order[i], &value);
        EXPECT_EQ(value, values[i]) << "state " << CShadowMap::saved_state_order[i];
    }
    EXPECT_EQ(d3d::current_effect(), nullptr);
    before->Release();
}

TEST_F(ShadowMapTest, WithoutATargetTheCasterPassStaysOnTheCurrentTarget)
{
    CShadowMap shadow;
    IDirect3DSurface9* before = nullptr;
    device->GetRenderTarget(0, &before);
    EXPECT_EQ(shadow.BeginCasterTarget(), E_FAIL);
    IDirect3DSurface9* after = nullptr;
    device->GetRenderTarget(0, &after);
    EXPECT_EQ(after, before);
    before->Release();
    after->Release();
}

TEST_F(ShadowMapTest, TheSubPassesDrawOnlyCastersOrOnlyReceivers)
{
    struct case_t {
        const char* text;
        bool casts, receives;
    };
    const case_t cases[] = {
        {"@material rock", true, true},
        {"@material rock @caster 0", false, true},
        {"@material rock @receiver 0", true, false},
    };
    for (const case_t& c : cases) {
        scene::CModel* model = load(c.text);
        ASSERT_NE(model, nullptr);
        field_render_state().shadow_map = make_shadow_map();
        field_render_state().shadow_map->strength = 0.6f;
        ID3DXEffect& effect = *field_render_state().shadow_map->effect->effect;
        EXPECT_EQ(draw(*model, 0, scene::field_pass::shadow_caster).size(), c.casts ? 1u : 0u) << c.text;
        EXPECT_EQ(draw(*model, 0, scene::field_pass::shadow_receiver).size(), c.receives ? 1u : 0u) << c.text;
        if (c.receives) {
            float ambient = 0;
            effect.GetFloatArray(effect.GetParameterByName(nullptr, "LightAmbient"), &ambient, 1);
            EXPECT_FLOAT_EQ(ambient, 1 - 1.0f * 0.6f) << c.text;
        }
    }
}

TEST_F(ShadowMapTest, TheReceiverBoxHoldsTheReceivingSubsetsOnly)
{
    scene::CModel* model = load("@material moss @receiver 0");
    ASSERT_NE(model, nullptr);
    CShadowMap shadow;
    shadow.ComputeReceiverBox(model);
    EXPECT_EQ(shadow.receiver_box.minimum, D3DXVECTOR3(0, 0, 0));
    EXPECT_EQ(shadow.receiver_box.maximum, D3DXVECTOR3(1, 0, 1)) << "the rock alone";
    shadow.ComputeReceiverBox(nullptr);
    EXPECT_EQ(shadow.receiver_box.minimum.x, FLT_MAX) << "no model: empty";
}

// Whether the point lies in the camera's frustum (x and y within w, depth 0 to 1).
bool in_frustum(const D3DXVECTOR3& p, const D3DXMATRIX& view_projection)
{
    D3DXVECTOR4 q;
    D3DXVec3Transform(&q, &p, &view_projection);
    return q.w > 0 && std::fabs(q.x) <= q.w && std::fabs(q.y) <= q.w && q.z >= 0 && q.z <= q.w;
}

TEST(ShadowLightFit, EveryPointSeenAndInsideTheReceiversFallsInsideTheLightsBox)
{
    const D3DXVECTOR3 eye(0, 12, -25), look_at(0, 0, 0);
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &look_at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.8f, 4.0f / 3.0f, 1, 60);
    const D3DXMATRIX view_projection = view * projection;
    const scene::shadow_box_t box{{-20, -1, -20}, {20, 4, 20}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (const D3DXVECTOR3 light : {D3DXVECTOR3(1, -2, 0.5f), D3DXVECTOR3(-0.3f, -1, -1), D3DXVECTOR3(0, -1, 0)}) {
        const scene::light_camera_t camera = scene::FitShadowLightCamera(eye, look_at, view_projection, light, box);
        const D3DXMATRIX to_light = camera.view * camera.projection;
        const auto inside = [&](const D3DXVECTOR3& p) {
            D3DXVECTOR3 q;
            D3DXVec3TransformCoord(&q, &p, &to_light);
            constexpr float e = 1e-3f;
            return std::fabs(q.x) <= 1 + e && std::fabs(q.y) <= 1 + e && q.z >= -e && q.z <= 1 + e;
        };
        int checked = 0;
        for (int i = 0; i < 20000; ++i) {
            const D3DXVECTOR3 p(box.minimum.x + 40 * unit(random), box.minimum.y + 5 * unit(random),
                                box.minimum.z + 40 * unit(random));
            if (!in_frustum(p, view_projection))
                continue;
            ++checked;
            ASSERT_TRUE(inside(p)) << "light " << light.x << " " << light.y << " " << light.z << ": point " << p.x
                                   << " " << p.y << " " << p.z;
        }
        EXPECT_GT(checked, 100);
        // The focus points fill the box: some reach its sides.
        float widest = 0;
        for (const D3DXVECTOR3& p : scene::ShadowFocusPoints(view_projection, box, light)) {
            ASSERT_TRUE(inside(p));
            D3DXVECTOR3 q;
            D3DXVec3TransformCoord(&q, &p, &to_light);
            widest = std::max(widest, std::fabs(q.x));
        }
        EXPECT_NEAR(widest, 1.0f, 1e-3f);
    }
}

TEST(ShadowLightFit, ALightAlongTheViewFitsTheReceiverBox)
{
    const D3DXVECTOR3 eye(0, 30, 0), look_at(0, 0, 0);
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 up(0, 0, 1);
    D3DXMatrixLookAtLH(&view, &eye, &look_at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.8f, 1, 1, 60);
    const scene::shadow_box_t box{{-5, -1, -5}, {5, 30, 5}};
    const scene::light_camera_t camera =
        scene::FitShadowLightCamera(eye, look_at, view * projection, D3DXVECTOR3(0, -1, 0), box);
    const D3DXMATRIX to_light = camera.view * camera.projection;
    for (int i = 0; i < 8; ++i) {
        const D3DXVECTOR3 corner(i & 1 ? 5.0f : -5.0f, i & 2 ? 30.0f : -1.0f, i & 4 ? 5.0f : -5.0f);
        D3DXVECTOR3 q;
        D3DXVec3TransformCoord(&q, &corner, &to_light);
        EXPECT_LE(std::fabs(q.x), 1.001f);
        EXPECT_LE(std::fabs(q.y), 1.001f);
        EXPECT_TRUE(q.z >= -0.001f && q.z <= 1.001f) << q.z;
    }
}

} // namespace
} // namespace orvane::test
