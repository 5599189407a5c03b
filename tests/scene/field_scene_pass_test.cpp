// The field scene pass on the null device: the draw order with the states of every draw and the
// render hook's stages, for the scene, reflection and shadowed passes, checked against goldens;
// the hook ending a pass; sorted lists; the model draw hook.
#include "field_draw_fixture.h"
#include "foundation/files/file_read.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/shadow_map.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

using scene::field_render_state;

// One quad a material, each at its own depth along +z; the material's red channel numbers it.
struct material_t {
    const char* name;
    const char* text;
    float z;
};

const material_t field_materials[] = {
    {"none", "@blend none", 20},          {"copy", "@blend copy", 20},       {"copya_far", "@blend copya", 30},
    {"copya_near", "@blend copya", 15},   {"copym", "@blend copym", 20},     {"mask", "@blend mask", 20},
    {"step", "@blend step", 20},          {"multi", "@blend multi", 20},     {"anti", "@blend anti", 20},
    {"alpha0", "@blend alpha0", 20},      {"alpha", "@blend alpha", 20},     {"alpha2", "@blend alpha2", 20},
    {"alpha3", "@blend alpha3", 20},      {"add0", "@blend add0", 20},       {"add", "@blend add", 20},
    {"sub", "@blend sub", 20},            {"clip", "@clip", 20},             {"pocket", "@poket", 20},
    {"wall", "@trans", 25},
};

std::string field_source()
{
    std::string source = "frame Top\nmesh Field\n";
    for (std::size_t i = 0; i < std::size(field_materials); ++i)
        source += "material " + std::string(field_materials[i].name) + " " + std::to_string(float(i + 1) / 255.0f) +
                  " 0 0 1\n";
    int vertex = 0;
    for (std::size_t i = 0; i < std::size(field_materials); ++i) {
        const float x = -2.0f + 0.2f * float(i), z = field_materials[i].z;
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {0.0f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.0f}})
            source += "vertex " + std::to_string(x + dx) + " " + std::to_string(dy - 0.1f) + " " + std::to_string(z) +
                      " 0 0 -1\n";
        source += "face " + std::to_string(i) + " " + std::to_string(vertex) + " " + std::to_string(vertex + 1) + " " +
                  std::to_string(vertex + 2) + "\nface " + std::to_string(i) + " " + std::to_string(vertex) + " " +
                  std::to_string(vertex + 2) + " " + std::to_string(vertex + 3) + "\n";
        vertex += 4;
    }
    return source;
}

std::string field_text()
{
    std::string text;
    for (const material_t& m : field_materials)
        text += "@material " + std::string(m.name) + " " + m.text + "\n";
    return text;
}

const char* blend_name(DWORD blend)
{
    switch (blend) {
    case D3DBLEND_ZERO: return "zero";
    case D3DBLEND_ONE: return "one";
    case D3DBLEND_SRCCOLOR: return "srccolor";
    case D3DBLEND_INVSRCCOLOR: return "invsrccolor";
    case D3DBLEND_SRCALPHA: return "srcalpha";
    case D3DBLEND_INVSRCALPHA: return "invsrcalpha";
    default: return "other";
    }
}

class FieldScenePass : public FieldDrawTest {
protected:
    void SetUp() override
    {
        FieldDrawTest::SetUp();
        model = load_field(field_source(), field_text());
        ASSERT_NE(model, nullptr);
        look_ahead();
        // The frame's alpha test, as the field frame leaves it.
        device->SetRenderState(D3DRS_ALPHAREF, 96);
        device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
        recorder->draws.clear();
        log().clear();
        stop_at() = -1;
        field_render_state().render_hook = &FieldScenePass::recording_hook;
    }

    scene::CModel* load_field(const std::string& source, const std::string& text)
    {
        const std::string path = mesh_file("field", source);
        const auto extension = material_text(text);
        map = new scene::CFieldMap;
        scene::CModel* loaded = map->Load(path.c_str(), extension.get(), nullptr, nullptr, false);
        scene::CModel::UpdateGroupLayerTable();
        return loaded;
    }

    static std::vector<std::string>& log()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static int& stop_at()
    {
        static int stage = -1;
        return stage;
    }
    static FieldScenePass*& current()
    {
        static FieldScenePass* test = nullptr;
        return test;
    }
    static int recording_hook(int stage, std::uint32_t pass_id, core::field_map_t*, void*)
    {
        current()->flush();
        log().push_back("hook " + std::to_string(stage) + " pass " + std::to_string(pass_id));
        return stage == stop_at() ? 0 : 1;
    }

    // The draws recorded so far, one line each: material and states.
    void flush()
    {
        for (const auto& draw : recorder->draws) {
            const auto& rs = draw.state.render;
            const int index = int(std::lround(draw.state.material.Diffuse.r * 255.0f)) - 1;
            std::ostringstream line;
            line << (index >= 0 && index < int(std::size(field_materials)) ? field_materials[index].name : "?")
                 << " cull " << rs[D3DRS_CULLMODE] << " zwrite " << rs[D3DRS_ZWRITEENABLE];
            if (rs[D3DRS_ALPHABLENDENABLE])
                line << " blend " << blend_name(rs[D3DRS_SRCBLEND]) << "/" << blend_name(rs[D3DRS_DESTBLEND]);
            if (rs[D3DRS_ALPHATESTENABLE])
                line << " alphatest " << rs[D3DRS_ALPHAFUNC] << "/" << rs[D3DRS_ALPHAREF];
            if (rs[D3DRS_STENCILENABLE])
                line << " stencil " << rs[D3DRS_STENCILFUNC] << "/" << rs[D3DRS_STENCILREF] << "/"
                     << rs[D3DRS_STENCILPASS];
            if (rs[D3DRS_FOGENABLE])
                line << " fog";
            if (draw.state.program)
                line << " program";
            log().push_back(line.str());
        }
        recorder->draws.clear();
    }

    std::string run_pass(std::uint32_t pass_id, int* result = nullptr)
    {
        current() = this;
        field_render_state().pass_id = pass_id;
        const int answer = scene::DrawFieldScene(map);
        if (result)
            *result = answer;
        field_render_state().pass_id = 0;
        flush();
        std::string text;
        for (const std::string& line : log())
            text += line + "\n";
        log().clear();
        return text;
    }

    scene::CModel* model = nullptr;
};

void check_golden(const std::string& text, const char* name)
{
    const std::filesystem::path golden = std::filesystem::path(ORVANE_TEST_GOLDENS) / name;
    if (std::getenv("ORVANE_REGENERATE_GOLDENS"))
        std::ofstream(golden, std::ios::binary) << text;
    std::ifstream in(golden, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, expected) << name;
}

TEST_F(FieldScenePass, EachPassDrawsTheGroupsInTheirOrderWithTheirStates)
{
    // Fog far enough that every model stays in view.
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGEND, std::bit_cast<DWORD>(500.0f));
    const std::string scene_pass = run_pass(0);
    check_golden(scene_pass, "field_scene_pass.txt");
    EXPECT_EQ(scene_pass.find("none "), std::string::npos) << "\"none\" is never drawn";
    check_golden(run_pass(scene::field_pass::reflection), "field_reflection_pass.txt");
}

TEST_F(FieldScenePass, WithShadowsTheOpaqueGroupsDrawThreeTimesAndSeeThroughTwice)
{
    auto shadow = std::make_shared<scene::CShadowMap>();
    ASSERT_EQ(shadow->LoadEffect(sample_shader("ShadowMap.fx").c_str()), S_OK);
    ASSERT_EQ(shadow->CreateTargets(64, 64), S_OK);
    field_render_state().shadow_map = shadow;
    // The wall faded: it draws in the alpha group.
    auto& wall = records(*model)[std::size(field_materials) - 1];
    scene::field_settings_of(wall).renderer_value1 = 0.5f;
    wall.group = 9;
    scene::CModel::UpdateGroupLayerTable();
    const std::string text = run_pass(0);
    check_golden(text, "field_shadowed_pass.txt");
    std::size_t copies = 0, walls = 0;
    for (std::size_t at = text.find("\ncopy "); at != std::string::npos; at = text.find("\ncopy ", at + 1))
        ++copies;
    for (std::size_t at = text.find("\nwall "); at != std::string::npos; at = text.find("\nwall ", at + 1))
        ++walls;
    EXPECT_EQ(copies, 3u);
    EXPECT_GE(walls, 2u);
}

TEST_F(FieldScenePass, AHookAnsweringZeroEndsThePass)
{
    stop_at() = 1;
    int result = -1;
    const std::string text = run_pass(0, &result);
    EXPECT_EQ(result, 0);
    const std::size_t stop = text.find("hook 1 pass 0");
    ASSERT_NE(stop, std::string::npos);
    EXPECT_EQ(text.find('\n', stop) + 1, text.size()) << "nothing after stage 1:\n" << text;
    EXPECT_NE(text.find("copy "), std::string::npos) << "the opaque groups before it drew";
}

TEST_F(FieldScenePass, SortedListsGoLayerByLayerFarthestFirstAndStable)
{
    map->Release();
    map = nullptr;
    // Four alpha quads: layer 1 at z 30, layer 0 at z 10, 40 and 40 again (in that order).
    const std::string source =
        "frame Top\nmesh Sorted\nmaterial a 0.0039 0 0 1\nmaterial b 0.0078 0 0 1\nmaterial c 0.0118 0 0 1\n"
        "material d 0.0157 0 0 1\n"
        "vertex 0 0 30 0 0 -1\nvertex 0 1 30 0 0 -1\nvertex 1 1 30 0 0 -1\nface 0 0 1 2\n"
        "vertex 0 0 10 0 0 -1\nvertex 0 1 10 0 0 -1\nvertex 1 1 10 0 0 -1\nface 1 3 4 5\n"
        "vertex 0 0 40 0 0 -1\nvertex 0 1 40 0 0 -1\nvertex 1 1 40 0 0 -1\nface 2 6 7 8\n"
        "vertex 1 0 40 0 0 -1\nvertex 1 1 40 0 0 -1\nvertex 2 1 40 0 0 -1\nface 3 9 10 11\n";
    model = load_field(source, "@material a @blend alpha @layer 1\n@material b @blend alpha\n@material c @blend alpha\n"
                               "@material d @blend alpha\n");
    ASSERT_NE(model, nullptr);
    recorder->draws.clear();
    scene::DrawModelGroupSorted(9, scene::all_layers, 0x9, nullptr);
    std::vector<int> order;
    for (const auto& draw : recorder->draws)
        order.push_back(int(std::lround(draw.state.material.Diffuse.r * 255.0f)));
    // An alpha subset draws twice, one face side after the other.
    EXPECT_EQ(order, (std::vector<int>{3, 3, 4, 4, 2, 2, 1, 1})) << "layer 0 far to near (c before d), then layer 1";

    // A model draw hook that skips the entries of layer 1.
    model->draw_hook = [](scene::CModel*, int phase, int, int layer, std::uint32_t, void* user, void*) {
        EXPECT_NE(user, nullptr) << "the sort record";
        return phase == 1 && layer == 1 ? 1 : 0;
    };
    recorder->draws.clear();
    scene::DrawModelGroupSorted(9, scene::all_layers, 0x9, nullptr);
    EXPECT_EQ(recorder->draws.size(), 6u);
    model->draw_hook = nullptr;
}

TEST_F(FieldScenePass, OpaqueModelsDrawLayerByLayerNearestFirstAndEqualDepthsInTheirOrder)
{
    map->Release();
    map = nullptr;
    // One opaque quad a model, its red channel numbering it; model 4 has a second layer.
    const auto quad_model = [&](int number) {
        const std::string source = "frame Top\nmesh Quad\nmaterial q " + std::to_string(float(number) / 255.0f) +
                                   " 0 0 1\nvertex 0 0 0 0 0 -1\nvertex 0 1 0 0 0 -1\nvertex 1 1 0 0 0 -1\n"
                                   "face 0 0 1 2\n";
        return mesh_file("quad" + std::to_string(number), source);
    };
    const struct {
        int number;
        float z;
        const char* text;
    } placed[] = {{1, 30, "@material q @blend copy\n"}, {2, 10, "@material q @blend copy\n"},
                  {3, 20, "@material q @blend copy\n"}, {4, 40, "@material q @blend copy @layer 1\n"},
                  {5, 10, "@material q @blend copy\n"}};
    std::vector<scene::CFieldMap*> maps;
    for (const auto& p : placed) {
        const std::string path = quad_model(p.number);
        const auto extension = material_text(p.text);
        D3DXMATRIX placement;
        D3DXMatrixTranslation(&placement, -0.5f, -0.5f, p.z);
        maps.push_back(new scene::CFieldMap);
        ASSERT_NE(maps.back()->Load(path.c_str(), extension.get(), nullptr, &placement, false), nullptr);
    }
    // A model that is no piece of the floor (a puppet's), nearest of all, draws after the floor's
    // pieces.
    auto* loader = new scene::CFieldMap;
    D3DXMATRIX near_placement;
    D3DXMatrixTranslation(&near_placement, -0.5f, -0.5f, 5);
    const auto copy = material_text("@material q @blend copy\n");
    scene::CModel* loose = loader->Load(quad_model(6).c_str(), copy.get(), nullptr, &near_placement, false);
    ASSERT_NE(loose, nullptr);
    loose->AddRef();
    loader->Release();
    loose->flags &= ~scene::CModel::field_part;
    scene::CModel::UpdateGroupLayerTable();
    recorder->draws.clear();
    scene::DrawModelGroupNearestFirst(1, 0x9, nullptr);
    std::vector<int> order;
    for (const auto& draw : recorder->draws)
        order.push_back(int(std::lround(draw.state.material.Diffuse.r * 255.0f)));
    EXPECT_EQ(order, (std::vector<int>{2, 5, 3, 1, 6, 4}))
        << "layer 0: the floor near to far (2 before 5 at one depth), then the loose model; then layer 1";
    for (scene::CFieldMap* each : maps)
        each->Release();
    loose->Release();
}

} // namespace
} // namespace orvane::test
