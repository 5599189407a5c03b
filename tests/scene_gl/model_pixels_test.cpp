// A lit, textured model drawn through the model layer looks exactly as the same mesh drawn by
// the mesh object itself.
#include "device/d3d/mesh/d3dobject.h"
#include "meshes/mesh_source.h"
#include "scene/field/model.h"

#include <stb_image_write.h>

#include "../device/d3d_gl/gl_app_fixture.h"

#include <fstream>

namespace orvane::test {
namespace {

// A square facing the camera with a texture over it, its normals a little turned so the light
// shades it unevenly.
constexpr const char* square_source = R"(frame Top
mesh Square
material - 1 1 1 1 checker.png
vertex -1 -1 0 -0.3 0 -1 0 1
vertex -1 1 0 0 0.3 -1 0 0
vertex 1 1 0 0.3 0 -1 1 0
vertex 1 -1 0 0 -0.3 -1 1 1
face 0 0 1 2 3
)";

class ModelPixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(320, 240);
        ASSERT_NE(device, nullptr);
        // A 4 x 4 checker of orange and teal.
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i) {
            const bool odd = ((i % 4) + (i / 4)) % 2 != 0;
            rgba.insert(rgba.end(), {std::uint8_t(odd ? 240 : 20), std::uint8_t(odd ? 140 : 180),
                                     std::uint8_t(odd ? 20 : 170), 255});
        }
        stbi_write_png((folder / "checker.png").string().c_str(), 4, 4, 4, rgba.data(), 16);
        const std::string x = tools::mesh_model_from_text(square_source, "square.mesh");
        std::ofstream(folder / "square.x", std::ios::binary) << x;
    }

    // The scene set up, cleared and drawn by `draw`, then read back.
    target_pixels frame(const std::function<void()>& draw)
    {
        EXPECT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF202020, 1.0f, 0);
        D3D_SetCamera(D3DXVECTOR3(0, 0, -4), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.78539816f, 320.0f / 240.0f, 1, 100);
        D3DLIGHT9 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Diffuse = {1, 0.9f, 0.8f, 1};
        light.Direction = {0.3f, -0.2f, 1};
        device->SetLight(0, &light);
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        device->SetRenderState(D3DRS_AMBIENT, 0xFF303030);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        draw();
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }

    std::string path() const { return (folder / "square.x").string(); }
};

TEST_F(ModelPixels, AModelDrawsAsItsMeshObjectDoes)
{
    D3DObject* object = nullptr;
    ASSERT_EQ(D3D_CreateObjectFromFile(&object, path().c_str()), S_OK);
    object->flags |= D3DObject::rebuild_world;
    const target_pixels by_object = frame([&] {
        object->UpdateTransform(0);
        ASSERT_EQ(object->Render(), S_OK);
    });
    object->Release();

    auto* model = new scene::CModel;
    const auto drawn_in_group_1 = [](scene::CModel*, d3d::frame_t*, D3DMesh*, scene::SModelSubset* subset, void*) -> HRESULT {
        subset->mask = 1;
        return S_OK;
    };
    ASSERT_EQ(model->Load(path().c_str(), nullptr, nullptr, false, drawn_in_group_1), S_OK);
    const target_pixels by_model = frame([&] { ASSERT_EQ(model->Draw(1, scene::all_layers, 1, nullptr), S_OK); });
    model->Release();

    ASSERT_EQ(by_model.values.size(), by_object.values.size());
    std::size_t lit = 0;
    for (D3DCOLOR c : by_object.values)
        lit += (c & 0xFFFFFF) != 0x202020;
    EXPECT_GT(lit, 5000u) << "the square covers a good part of the screen";
    EXPECT_TRUE(by_model.values == by_object.values);
    // Shaded unevenly and textured: the two checker colours under different light.
    EXPECT_NE(by_object.at(120, 90), by_object.at(200, 150));
}

} // namespace
} // namespace orvane::test
