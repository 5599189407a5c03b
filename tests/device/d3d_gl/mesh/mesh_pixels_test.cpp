// The test arm drawn on the GL device, lit through the fixed-function pipeline and through an
// effect, checked against the colours its materials and light should give.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/d3dobject.h"
#include "platform/d3d9_gl/gl_device.h"
#include "platform/d3dx/d3dx_effect.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include "platform/d3d9/test_present_parameters.h"

using namespace orvane::d3d;

namespace {

// White for the lower quad (untextured here), the shared material's colour for the upper one.
constexpr D3DCOLOR lower_colour = 0xFFFFFFFF;
constexpr D3DCOLOR upper_colour = D3DCOLOR_XRGB(51, 102, 153);
constexpr D3DCOLOR background = 0x00000000;

// The application object's device on the GL backend, read back through the GL fixture's helpers.
class MeshPixels : public orvane::test::sized_gl_device_test<64, 64> {
protected:
    void SetUp() override
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = orvane::test::test_present_parameters(width, height);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK) << "no GL 3.3 context";
        device = D3D_GetDevice();
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        const std::string file = orvane::test::read_file_bytes(ORVANE_TEST_MESHES "/skinned_arm.x");
        object = new D3DObject;
        ASSERT_EQ(object->LoadObjectFromMemory("arm.x", file.data(), static_cast<DWORD>(file.size())), S_OK);
        object->UpdateTransform(0);
        // The arm (x -0.5..0.5, y 0..2) fills the middle of the target.
        D3DXMATRIX scaling, moving;
        D3DXMatrixScaling(&scaling, 0.8f, 0.8f, 1.0f);
        D3DXMatrixTranslation(&moving, 0.0f, -0.8f, 0.5f);
        projection = scaling * moving;
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        device->SetTransform(D3DTS_VIEW, &identity);
        device->SetTransform(D3DTS_PROJECTION, &projection);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_AMBIENT, 0);
    }
    void TearDown() override
    {
        if (object)
            object->Release();
        if (device)
            device->EndScene();
        device = nullptr; // the application object's, released with it
        D3DApp::Release();
    }

    void expect_arm_pixels()
    {
        const orvane::test::target_pixels shot = pixels();
        const auto near = [](D3DCOLOR got, D3DCOLOR want) {
            for (int shift = 0; shift < 24; shift += 8)
                if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 3)
                    return false;
            return true;
        };
        // Rows: mesh y 0.5 lands on row 44, y 1.5 on row 19; x 0 on column 32.
        EXPECT_TRUE(near(shot.at(32, 44), lower_colour)) << std::hex << shot.at(32, 44);
        EXPECT_TRUE(near(shot.at(32, 19), upper_colour)) << std::hex << shot.at(32, 19);
        EXPECT_TRUE(near(shot.at(4, 32), background)) << std::hex << shot.at(4, 32);
        EXPECT_TRUE(near(shot.at(32, 2), background)) << std::hex << shot.at(32, 2);
    }

    D3DObject* object = nullptr;
    D3DXMATRIX projection;
};

} // namespace

TEST_F(MeshPixels, FixedFunctionLighting)
{
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 1};
    light.Direction = {0, 0, 1};
    device->SetLight(0, &light);
    device->LightEnable(0, TRUE);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    ASSERT_EQ(object->Render(), S_OK);
    expect_arm_pixels();
}

namespace {

// The arm drawn through the lit effect, each subset in its material's colour; the matrix and
// ambient term are set once, before the first draw.
class LitArm {
public:
    LitArm(IDirect3DDevice9* device, const D3DXMATRIX& projection)
    {
        const std::string text = orvane::test::read_file_bytes(ORVANE_TEST_EFFECTS "/lit.fx");
        EXPECT_EQ(D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0, nullptr,
                                   &fx, nullptr),
                  S_OK);
        if (!fx)
            return;
        fx->SetMatrix(fx->GetParameterBySemantic(nullptr, "WORLDVIEWPROJECTION"), &projection);
        fx->SetFloat(fx->GetParameterByName(nullptr, "Ambient"), 0.0f);
    }
    ~LitArm()
    {
        if (fx)
            fx->Release();
    }
    void draw(D3DObject& object)
    {
        ASSERT_NE(fx, nullptr);
        const D3DXHANDLE diffuse = fx->GetParameterBySemantic(nullptr, "DIFFUSE");
        auto* arm = static_cast<D3DMesh*>(object.root->pMeshContainer);
        UINT passes = 0;
        ASSERT_EQ(fx->Begin(&passes, 0), S_OK);
        ASSERT_EQ(fx->BeginPass(0), S_OK);
        for (DWORD a = 0; a < arm->NumMaterials; ++a) {
            const D3DCOLORVALUE& c = arm->pMaterials[a].MatD3D.Diffuse;
            const D3DXVECTOR4 colour(c.r, c.g, c.b, c.a);
            fx->SetVector(diffuse, &colour);
            fx->CommitChanges();
            ASSERT_EQ(arm->drawn_mesh()->DrawSubset(a), S_OK);
        }
        fx->EndPass();
        fx->End();
    }

    ID3DXEffect* fx = nullptr;
};

} // namespace

TEST_F(MeshPixels, LitThroughAnEffect)
{
    LitArm lit(device, projection);
    lit.draw(*object);
    expect_arm_pixels();
}

// A program keeps the values sent to it, so only changes are sent; one made again (after a lost
// device) holds none, and takes them all, the unchanged matrix too.
TEST_F(MeshPixels, AnEffectDrawsAlikeWithItsProgramsMadeAgain)
{
    LitArm lit(device, projection);
    lit.draw(*object);
    ASSERT_EQ(lit.fx->OnLostDevice(), S_OK);
    ASSERT_EQ(lit.fx->OnResetDevice(), S_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0), S_OK);
    lit.draw(*object);
    expect_arm_pixels();
}
