// The stencil of clip and pocket materials on the GL device: a clip quad in front of a wall marks
// an opening, and a pocket larger than the opening shows only through it.
#include "field_gl_fixture.h"
#include "scene/field/field_scene_pass.h"

namespace orvane::test {
namespace {

// A quad facing the camera (-z) at depth z, from (x0, y0) to (x1, y1), with material m.
std::string upright_quad(int first_vertex, float x0, float y0, float x1, float y1, float z, int material)
{
    const auto v = [&](float x, float y, const char* uv) {
        return "vertex " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " 0 0 -1 " + uv +
               "\n";
    };
    const std::string a = std::to_string(first_vertex), b = std::to_string(first_vertex + 1),
                      c = std::to_string(first_vertex + 2), d = std::to_string(first_vertex + 3);
    const std::string m = std::to_string(material);
    return v(x0, y0, "0 1") + v(x0, y1, "0 0") + v(x1, y1, "1 0") + v(x1, y0, "1 1") + "face " + m + " " + a + " " +
           b + " " + c + "\nface " + m + " " + a + " " + c + " " + d + "\n";
}

class FieldClipPixels : public field_gl_test {
protected:
    void SetUp() override { open(320, 240); }
};

TEST_F(FieldClipPixels, APocketShowsOnlyThroughTheOpeningItsClipMarks)
{
    solid_png("wall.png", {150, 150, 150, 255});
    solid_png("clip.png", {255, 0, 0, 255});
    solid_png("pocket.png", {0, 0, 255, 255});
    // The wall far, the pocket before it and wider than the opening, the clip nearest.
    const std::string source = "frame Top\nmesh Field\nmaterial wall 1 1 1 1 wall.png\n"
                               "material clip 1 1 1 1 clip.png\nmaterial pocket 1 1 1 1 pocket.png\n" +
                               upright_quad(0, -3, -2, 3, 2, 2, 0) + upright_quad(4, -0.5f, -0.5f, 0.5f, 0.5f, 0, 1) +
                               upright_quad(8, -1.5f, -1.5f, 1.5f, 1.5f, 1, 2);
    scene::CModel* model = load("field", source, "@material clip @clip\n@material pocket @poket");
    ASSERT_NE(model, nullptr);
    scene::CModel::UpdateGroupLayerTable();
    ASSERT_EQ(scene::field_render_state().features & (scene::field_feature::clip | scene::field_feature::pocket),
              scene::field_feature::clip | scene::field_feature::pocket);

    begin_frame(D3DXVECTOR3(0, 0, -5), D3DXVECTOR3(0, 0, 0));
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_FOGENABLE, FALSE);
    EXPECT_EQ(scene::DrawFieldScene(map), 1);
    EXPECT_EQ(device->EndScene(), S_OK);
    const target_pixels frame = read_render_target(device);

    const auto colour_at = [&](float x, float y, float z) {
        const auto [px, py] = pixel_of(D3DXVECTOR3(x, y, z));
        return frame.at(px, py) & 0xFFFFFF;
    };
    struct probe_t {
        const char* where;
        float x, y, z;
        D3DCOLOR expected;
    };
    const probe_t probes[] = {
        {"the opening's centre", 0, 0, 0, 0x0000FF},
        {"inside the opening's corner", 0.4f, 0.4f, 0, 0x0000FF},
        {"the pocket beside the opening", 1.0f, 0, 1, 0x969696},
        {"the pocket above the opening", 0, -1.2f, 1, 0x969696},
        {"the wall beyond the pocket", 2.5f, 1.5f, 2, 0x969696},
    };
    for (const probe_t& probe : probes)
        EXPECT_EQ(colour_at(probe.x, probe.y, probe.z), probe.expected) << probe.where;
    int red = 0;
    for (const D3DCOLOR value : frame.values)
        red += (value & 0xFFFFFF) == 0xFF0000;
    EXPECT_EQ(red, 0) << "the clip quad writes stencil only";
}

} // namespace
} // namespace orvane::test
