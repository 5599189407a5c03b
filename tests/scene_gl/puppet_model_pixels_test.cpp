// A model puppet fading on the GL device: the alpha of its colour reaches every vertex, so the
// square blends over the background by that alpha.
#include "meshes/mesh_source.h"
#include "scene/puppet/model_holder.h"

#include "../device/d3d_gl/gl_app_fixture.h"
#include "device/d3d/mesh/d3dobject.h"
#include "device/d3d/mesh/skinning_pool.h"

#include <fstream>
#include <limits>

namespace orvane::test {
namespace {

constexpr const char* white_square = R"(frame Top
mesh Square
material - 1 1 1 1
vertex -1 -1 0 0 0 -1
vertex -1 1 0 0 0 -1
vertex 1 1 0 0 0 -1
vertex 1 -1 0 0 0 -1
face 0 0 1 2 3
)";

class PuppetModelPixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(320, 240);
        ASSERT_NE(device, nullptr);
        scene::model_layer() = {};
        std::ofstream(folder / "square.x", std::ios::binary)
            << tools::mesh_model_from_text(white_square, "square.mesh");
        holder = std::make_unique<puppet::model_t>(puppet::load_model_file((folder / "square.x").string(), 1), false);
        ASSERT_NE(holder->model(), nullptr);
    }
    void TearDown() override
    {
        holder.reset();
        d3d::wait_skinning_jobs();
        scene::model_layer() = {};
        d3d_app_gl_test::TearDown();
    }

    // The middle of the screen after the puppet is placed with that alpha and drawn.
    D3DCOLOR middle_at(std::uint32_t alpha)
    {
        const float position[3] = {0, 0, 0};
        const float scale[2] = {1, 1};
        const float extra[3] = {0, 0, std::numeric_limits<float>::quiet_NaN()};
        holder->place(nullptr, position, scale, extra, alpha << 24 | 0xFFFFFF);
        EXPECT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        D3D_SetCamera(D3DXVECTOR3(0, 0, -4), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.78539816f, 320.0f / 240.0f, 1, 100);
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        EXPECT_EQ(holder->model()->mesh->Render(), S_OK);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device).at(160, 120) & 0xFFFFFF;
    }

    std::unique_ptr<puppet::model_t> holder;
};

TEST_F(PuppetModelPixels, AFadingModelBlendsByItsVertexAlpha)
{
    EXPECT_EQ(middle_at(255), 0xFFFFFFu);
    const D3DCOLOR half = middle_at(128);
    for (const int shift : {0, 8, 16})
        EXPECT_NEAR(int(half >> shift & 0xFF), 128, 3) << std::hex << half;
    EXPECT_EQ(middle_at(0), 0x000000u);
    EXPECT_EQ(middle_at(255), 0xFFFFFFu);
}

} // namespace
} // namespace orvane::test
