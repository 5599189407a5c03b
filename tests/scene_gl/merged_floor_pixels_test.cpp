// The floor's copies of one mesh drawn merged on the GL device light and texture as the same
// copies drawn one by one: turned copies of a lit, normal-mapped tile with a slanted face.
#include "device/d3d/resources/d3deffect.h"
#include "field_gl_fixture.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/merged_floor.h"

#include <cstring>

namespace orvane::test {
namespace {

using scene::field_render_state;

// Ground facing up and a slanted face leaning toward -z, both textured.
constexpr const char* tile_source = "frame Top\nmesh Tile\nmaterial ground 0.9 0.8 0.7 1 checker.png\n"
                                    "material slope 0.6 0.7 0.9 1 checker.png\n"
                                    "vertex -1 0 -1 0 1 0 0 1\nvertex -1 0 1 0 1 0 0 0\n"
                                    "vertex 1 0 1 0 1 0 1 0\nvertex 1 0 -1 0 1 0 1 1\n"
                                    "vertex -0.8 0 -0.2 0 0.707 -0.707 0 1\nvertex -0.8 0.8 0.6 0 0.707 -0.707 0 0\n"
                                    "vertex 0.4 0.8 0.6 0 0.707 -0.707 1 0\nvertex 0.4 0 -0.2 0 0.707 -0.707 1 1\n"
                                    "face 0 0 1 2\nface 0 0 2 3\nface 1 4 5 6\nface 1 4 6 7\n";
constexpr const char* tile_text = "@material ground @blend copy @normalmap bumps.png\n"
                                  "@material slope @blend copy\n";

class MergedFloorPixels : public field_gl_test {
protected:
    void SetUp() override
    {
        open(320, 240);
        png("checker.png", 8, [](int x, int y) {
            return (x + y) % 2 ? std::array<std::uint8_t, 4>{230, 150, 40, 255}
                               : std::array<std::uint8_t, 4>{40, 170, 160, 255};
        });
        // Normals leaning one way along u and the other along v, so that the tangents count.
        png("bumps.png", 8, [](int x, int y) {
            return std::array<std::uint8_t, 4>{std::uint8_t(x < 4 ? 200 : 60), std::uint8_t(y < 4 ? 190 : 70), 220, 255};
        });
    }
    void TearDown() override
    {
        release_floor();
        field_gl_test::TearDown();
    }
    void release_floor()
    {
        for (scene::CFieldMap* each : maps_)
            each->Release();
        maps_.clear();
    }

    // Nine copies in three rows, each turned by its own quarter turns; `own_files`: each copy's
    // mesh from a file of its own, so that none shares its mesh.
    void lay_floor(bool own_files)
    {
        for (int i = 0; i < 9; ++i) {
            const std::string name = own_files ? "tile" + std::to_string(i) : "tile";
            std::ofstream(folder / (name + ".x"), std::ios::binary)
                << tools::mesh_model_from_text(tile_source, name + ".mesh");
            scene::CXFileExtend extension;
            EXPECT_TRUE(extension.ParseText(tile_text, std::strlen(tile_text)));
            D3DXMATRIX turn, move;
            D3DXMatrixRotationY(&turn, float(i % 4) * 1.5707963f);
            D3DXMatrixTranslation(&move, float(i % 3 - 1) * 2.2f, 0, float(i / 3) * 2.2f);
            const D3DXMATRIX placement = turn * move;
            maps_.push_back(new scene::CFieldMap);
            EXPECT_NE(maps_.back()->Load((folder / (name + ".x")).string().c_str(), &extension, nullptr, &placement,
                                         false),
                      nullptr);
        }
        scene::CModel::UpdateGroupLayerTable();
    }
    target_pixels draw_floor()
    {
        auto holder = std::make_unique<scene::SFieldEffectHolder>();
        EXPECT_EQ(D3D_LoadEffect(&holder->effect, sample_shader("NormalMap.fx").c_str()), S_OK);
        field_render_state().normal_map_effect = std::move(holder);
        begin_frame(D3DXVECTOR3(0, 5, -4), D3DXVECTOR3(0, 0, 2.2f));
        light_warm({0.5f, -0.6f, 0.6f});
        scene::DrawModelGroupNearestFirst(1, scene::field_mask::plain_and_see_through, nullptr);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }
    std::vector<scene::CFieldMap*> maps_;
};

TEST_F(MergedFloorPixels, MergedCopiesLightAndTextureAsTheCopiesDrawnOneByOne)
{
    lay_floor(true);
    const target_pixels one_by_one = draw_floor();
    EXPECT_TRUE(scene::merged_floor().pieces().empty());
    release_floor();
    lay_floor(false);
    const target_pixels merged = draw_floor();
    EXPECT_EQ(scene::merged_floor().pieces().size(), 2u) << "the ground and the slope merged";
    const difference_t difference = compare(one_by_one, merged);
    EXPECT_GT(difference.covered, 15000) << "the tiles fill much of the screen";
    EXPECT_LE(difference.worst, 2) << "the same light, normals, tangents and textures";
}

} // namespace
} // namespace orvane::test
