#include "field_fixture.h"
#include "platform/d3dx/d3dx_mesh.h"
#include "scene/field/field_subset_draw.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane::test {
namespace {

using scene::CFieldMap;
using scene::field_render_state;
using scene::SModelSubset;

// Two floor quads: material "rock" with texture stone.png, material "moss" with grass07.png.
std::string textured_source()
{
    return "frame Top\nmesh Floor\nmaterial rock 0.5 0.5 0.5 0.75 stone.png\nmaterial moss 0 1 0 1 grass07.png\n" +
           floor_quad(0, 0, 0, 1, 1, 0, 0) + floor_quad(4, 1, 0, 2, 1, 0, 1);
}

class FieldMaterialTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        for (const char* texture : {"stone.png", "grass07.png", "grass08.png", "second.png", "normal.png"})
            write(texture, solid_png(4, 4, 0xFF808080));
        path = mesh_file("floor", textured_source());
    }

    // The floor loaded through a new map (`map`, released at the end) with the text.
    scene::CModel* load(const std::string& text)
    {
        const auto extension = material_text(text);
        map = new CFieldMap;
        return map->Load(path.c_str(), extension.get(), nullptr, nullptr, false);
    }
    void TearDown() override
    {
        if (map)
            map->Release();
        FieldTest::TearDown();
    }

    std::string path;
    CFieldMap* map = nullptr;
};

TEST_F(FieldMaterialTest, AMaterialNameBlockComesBeforeATextureBlock)
{
    struct case_t {
        const char* text;
        std::int32_t rock_group;
    };
    // "add" is 13, "alpha" 9.
    const case_t cases[] = {
        {"@texture stone.png @blend add\n@material rock @blend alpha", 9},
        {"@texture STONE.PNG @blend add", 13},
        {"@material ROCK @blend alpha @layer 3", 9},
        {"@texture other.png @blend add", 1},
    };
    for (const case_t& c : cases) {
        scene::CModel* model = load(c.text);
        ASSERT_NE(model, nullptr) << c.text;
        EXPECT_EQ(records(*model)[0].group, c.rock_group) << c.text;
        EXPECT_EQ(records(*model)[1].group, 1) << c.text << ": moss has no block";
        map->Release();
        map = nullptr;
        // The next case binds its own mesh object.
        EXPECT_EQ(d3d::live_object_count(), 0u);
    }
}

TEST_F(FieldMaterialTest, EachShaderCapAndTheStencilRemoveTheirBits)
{
    constexpr std::uint32_t all = 0xFFFFFFFFu;
    struct case_t {
        const char* name;
        bool vs, ps, stencil;
        std::uint32_t cleared;
    };
    const case_t cases[] = {
        {"everything", true, true, true, 0},
        {"no pixel shader 2.0", true, false, true, 0x20 | 0x100 | 0x800 | 0x4000000 | 0x10000000 | 0x20000000},
        {"no vertex shader 2.0", false, true, true, 0x20 | 0x100 | 0x800 | 0x4000000},
        {"no stencil", true, true, false, 0x2 | 0x4},
    };
    for (const case_t& c : cases) {
        vs20() = c.vs;
        ps20() = c.ps;
        set_stencil(c.stencil);
        EXPECT_EQ(scene::FilterMaterialFlags(all), all & ~c.cleared) << c.name;
    }
}

TEST_F(FieldMaterialTest, WithoutAStencilPocketsAndClipsAreInNoGroupDraw)
{
    for (const bool stencil : {true, false}) {
        set_stencil(stencil);
        scene::CModel* model = load("@material rock @poket @blend alpha\n@material moss @clip");
        ASSERT_NE(model, nullptr);
        const SModelSubset& pocket = records(*model)[0];
        const SModelSubset& clip = records(*model)[1];
        const std::uint32_t drawn_by_groups = 0x1 | 0x2 | 0x4;
        if (stencil) {
            EXPECT_EQ(pocket.mask & drawn_by_groups, 0x2u);
            EXPECT_EQ(pocket.group, 1) << "a pocket is copied whatever its blend";
            EXPECT_EQ(pocket.draw, &scene::DrawFieldSubset);
            EXPECT_EQ(clip.mask & drawn_by_groups, 0x4u);
            EXPECT_EQ(clip.draw, &scene::DrawClipSubset);
            EXPECT_EQ(field_render_state().features & 0x6u, 0x6u);
        } else {
            EXPECT_EQ(pocket.mask & drawn_by_groups, 0u);
            EXPECT_EQ(clip.mask & drawn_by_groups, 0u);
            EXPECT_EQ(field_render_state().features & 0x6u, 0u);
        }
        map->Release();
        map = nullptr;
    }
}

TEST_F(FieldMaterialTest, SeeThroughWinsOverWaterAndFadesByTheSubsetBox)
{
    scene::CModel* model = load("@material rock @trans @water");
    ASSERT_NE(model, nullptr);
    const SModelSubset& subset = records(*model)[0];
    EXPECT_EQ(subset.draw, &scene::DrawSeeThroughSubset);
    EXPECT_EQ(subset.update, &scene::UpdateSeeThroughSubset);
    const std::uint32_t features = field_render_state().features;
    EXPECT_EQ(features & 0x8u, 0x8u);
    EXPECT_EQ(features & 0x10u, 0u) << "not reported as water";
    const scene::SFieldMaterialExtend& extension = extension_of(subset);
    EXPECT_EQ(extension.box_kind, 2);
    EXPECT_EQ(extension.box_minimum, D3DXVECTOR3(0, 0, 0));
    EXPECT_EQ(extension.box_maximum, D3DXVECTOR3(1, 0, 1));
    EXPECT_FLOAT_EQ(extension.material_alpha, 0.75f);
}

TEST_F(FieldMaterialTest, AnimationFramesAreNamedAfterTheBaseTexture)
{
    struct case_t {
        const char* base;
        std::size_t count;
        std::vector<std::string> files;
    };
    const case_t cases[] = {
        {"maps/wave07.png", 3, {"maps/wave07.png", "maps/wave08.png", "maps/wave09.png"}},
        {"maps/wave.png", 3, {"maps/wave0.png", "maps/wave1.png", "maps/wave2.png"}},
        {"wave99.png", 2, {"wave99.png", "wave100.png"}},
        {"wave.0.png", 1, {"wave.0.png"}},
        {"wave", 2, {"wave0", "wave1"}},
        // Outside data, never a format.
        {"a%s%n%d.png", 2, {"a%s%n%d0.png", "a%s%n%d1.png"}},
        {"b%05d.png", 2, {"b%05d0.png", "b%05d1.png"}},
        {"c%d7.png", 2, {"c%d7.png", "c%d8.png"}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(scene::AnimationFrameFiles(c.base, c.count), c.files) << c.base;
}

TEST_F(FieldMaterialTest, AnimationFramesLoadBesideTheMeshAndAMissingOneStaysEmpty)
{
    scene::CModel* model = load("@material moss @anime 3 0.5");
    ASSERT_NE(model, nullptr);
    const scene::SFieldMaterialExtend& extension = extension_of(records(*model)[1]);
    ASSERT_EQ(extension.anime_frames.size(), 3u);
    EXPECT_TRUE(extension.anime_frames[0]) << "grass07.png";
    EXPECT_TRUE(extension.anime_frames[1]) << "grass08.png";
    EXPECT_FALSE(extension.anime_frames[2]) << "grass09.png is missing";
    EXPECT_EQ(extension.anime_frames[0].get(), container(*model).textures[1]) << "shared with the base texture";
    EXPECT_NE(log_text().find("grass09.png"), std::string::npos);
}

// The usages of the drawn mesh's elements, in order, and whether they lie one after another.
std::vector<int> usages(ID3DXMesh* mesh, bool& packed)
{
    std::vector<int> seen;
    WORD next = 0;
    packed = true;
    for (const D3DVERTEXELEMENT9& element : mesh->elements()) {
        seen.push_back(element.Usage * 10 + element.UsageIndex);
        packed = packed && element.Offset == next;
        next = WORD(element.Offset + (element.Type == D3DDECLTYPE_FLOAT2 ? 8 : element.Type == D3DDECLTYPE_D3DCOLOR ? 4 : 12));
    }
    return seen;
}

constexpr int position = D3DDECLUSAGE_POSITION * 10, normal = D3DDECLUSAGE_NORMAL * 10,
              uv0 = D3DDECLUSAGE_TEXCOORD * 10, uv1 = D3DDECLUSAGE_TEXCOORD * 10 + 1,
              colour = D3DDECLUSAGE_COLOR * 10, tangent = D3DDECLUSAGE_TANGENT * 10,
              binormal = D3DDECLUSAGE_BINORMAL * 10;

TEST_F(FieldMaterialTest, TheDeclarationGrowsByWhatTheMaterialNeeds)
{
    scene::CModel* model = load("@material rock @multi second.png 2 3 @normalmap normal.png @bump stone.png");
    ASSERT_NE(model, nullptr);
    ID3DXMesh* mesh = container(*model).drawn_mesh();
    bool packed = false;
    EXPECT_EQ(usages(mesh, packed), (std::vector<int>{position, normal, uv0, colour, uv1, tangent, binormal}));
    EXPECT_TRUE(packed);
    EXPECT_NE(container(*model).textures2[0], nullptr) << "second.png";
    EXPECT_EQ(field_render_state().features & 0x1C0u, 0x1C0u) << "second layer, bump, normal map";

    const int colour_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    const int uv0_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 0);
    const int uv1_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 1);
    const int tangent_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TANGENT, 0);
    const std::byte* data = mesh->vertex_data();
    for (const std::uint32_t v : records(*model)[0].vertex_indices) {
        const std::byte* vertex = data + v * mesh->GetNumBytesPerVertex();
        D3DCOLOR c;
        float first[2], second[2];
        D3DXVECTOR3 t;
        std::memcpy(&c, vertex + colour_at, 4);
        std::memcpy(first, vertex + uv0_at, 8);
        std::memcpy(second, vertex + uv1_at, 8);
        std::memcpy(&t, vertex + tangent_at, 12);
        EXPECT_EQ(c, 0xFFFFFFFFu);
        EXPECT_EQ(second[0], first[0] * 2);
        EXPECT_EQ(second[1], first[1] * 3);
        // u grows along +x on a floor facing up: TANGENT holds -(N x T) = (0, 0, 1).
        EXPECT_NEAR(t.z, 1, 1e-5);
    }
    const scene::SFieldMaterialExtend& extension = extension_of(records(*model)[0]);
    EXPECT_EQ(extension.bump_colours, std::vector<D3DCOLOR>(mesh->GetNumVertices(), 0xFFFFFFFF));
}

TEST_F(FieldMaterialTest, WithoutPixelShadersTheFlexibleFormatGetsADiffuseColour)
{
    ps20() = false;
    scene::CModel* model = load("@material rock @multi second.png");
    ASSERT_NE(model, nullptr);
    ID3DXMesh* mesh = container(*model).drawn_mesh();
    ASSERT_NE(mesh->GetFVF(), 0u);
    EXPECT_EQ(mesh->GetFVF(), D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    const int colour_at = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    D3DCOLOR c;
    std::memcpy(&c, mesh->vertex_data() + colour_at, 4);
    EXPECT_EQ(c, 0xFFFFFFFFu);
}

TEST_F(FieldMaterialTest, AMeshThatHasItsTangentFrameIsNotCopied)
{
    scene::CModel* model = load("");
    ASSERT_NE(model, nullptr);
    D3DMesh& mesh_container = container(*model);
    // The floor as a mesh that already carries colours and a tangent frame, with marked tangents.
    D3DVERTEXELEMENT9 declaration[MAX_FVF_DECL_SIZE];
    mesh_container.drawn_mesh()->GetDeclaration(declaration);
    for (const auto& [type, usage] : {std::pair{D3DDECLTYPE_D3DCOLOR, D3DDECLUSAGE_COLOR},
                                      std::pair{D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_TANGENT},
                                      std::pair{D3DDECLTYPE_FLOAT3, D3DDECLUSAGE_BINORMAL}})
        D3D_AddDeclElement(declaration, {0, 0, BYTE(type), D3DDECLMETHOD_DEFAULT, BYTE(usage), 0});
    ID3DXMesh* framed = nullptr;
    ASSERT_EQ(mesh_container.drawn_mesh()->CloneMesh(0, declaration, nullptr, &framed), S_OK);
    const int tangent_at = D3D_FindDeclElement(framed, D3DDECLUSAGE_TANGENT, 0);
    const D3DXVECTOR3 mark(5, 6, 7);
    std::memcpy(framed->vertex_data() + tangent_at, &mark, 12);
    mesh_container.MeshData.pMesh->Release();
    mesh_container.MeshData.pMesh = framed;

    SModelSubset& subset = records(*model)[0];
    subset.owned.reset();
    subset.draw = nullptr;
    const auto text = material_text("@material rock @normalmap normal.png");
    scene::SFieldLoadContext context;
    context.extension = text.get();
    EXPECT_EQ(scene::BindFieldMaterial(model, nullptr, &mesh_container, &subset, &context), S_OK);
    EXPECT_EQ(mesh_container.drawn_mesh(), framed);
    D3DXVECTOR3 kept;
    std::memcpy(&kept, framed->vertex_data() + tangent_at, 12);
    EXPECT_EQ(kept, mark) << "no tangent fix-up";
    EXPECT_EQ(context.features & 0x100u, 0x100u);
    EXPECT_EQ(subset.mask & 0x100u, 0x100u);
}

TEST_F(FieldMaterialTest, ASharedMeshIsBoundOnce)
{
    scene::CModel* model = load("@material rock @blend add");
    ASSERT_NE(model, nullptr);
    SModelSubset& subset = records(*model)[0];
    scene::SFieldLoadContext context;
    const auto other = material_text("@material rock @blend alpha @trans");
    context.extension = other.get();
    scene::BindFieldMaterial(model, nullptr, &container(*model), &subset, &context);
    EXPECT_EQ(subset.group, 13);
    EXPECT_EQ(context.features, 0u);
}

TEST(FixTangentFrame, TurnsTheFrameOfAQuadIntoTheShadersForm)
{
    struct case_t {
        const char* name;
        D3DXVECTOR3 normal, tangent;
        D3DXVECTOR3 written_tangent, written_binormal;
    };
    // TANGENT = -(N x T); BINORMAL = T turned about N by atan2(-N.z, N.x).
    const case_t cases[] = {
        // Facing -z: -(N x T) = (0, 1, 0); the angle is atan2(1, 0) = 90 degrees about -z, which
        // takes +x to -y.
        {"facing the viewer", {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}},
        // Facing up: -(N x T) = (0, 0, 1); the angle is atan2(0, 0) = 0.
        {"facing up", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    const D3DVERTEXELEMENT9 layout[] = {
        {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
        {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
        {0, 24, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TANGENT, 0},
        {0, 36, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_BINORMAL, 0},
        D3DDECL_END,
    };
    for (const case_t& c : cases) {
        ID3DXMesh* mesh = nullptr;
        ASSERT_EQ(D3DXCreateMesh(2, 4, 0, layout, nullptr, &mesh), S_OK);
        for (DWORD v = 0; v < 4; ++v) {
            std::memcpy(mesh->vertex_data() + v * 48 + 12, &c.normal, 12);
            std::memcpy(mesh->vertex_data() + v * 48 + 24, &c.tangent, 12);
        }
        ASSERT_EQ(scene::FixTangentFrame(mesh), S_OK) << c.name;
        for (DWORD v = 0; v < 4; ++v) {
            D3DXVECTOR3 t, b;
            std::memcpy(&t, mesh->vertex_data() + v * 48 + 24, 12);
            std::memcpy(&b, mesh->vertex_data() + v * 48 + 36, 12);
            for (const auto& [actual, expected] : {std::pair{t, c.written_tangent}, std::pair{b, c.written_binormal}}) {
                EXPECT_NEAR(actual.x, expected.x, 1e-6) << c.name;
                EXPECT_NEAR(actual.y, expected.y, 1e-6) << c.name;
                EXPECT_NEAR(actual.z, expected.z, 1e-6) << c.name;
            }
        }
        mesh->Release();
    }
    ID3DXMesh* bare = nullptr;
    ASSERT_EQ(D3DXCreateMeshFVF(1, 3, 0, D3DFVF_XYZ | D3DFVF_NORMAL, nullptr, &bare), S_OK);
    EXPECT_EQ(scene::FixTangentFrame(bare), E_FAIL);
    bare->Release();
}

} // namespace
} // namespace orvane::test
