#include "device/d3d/mesh/d3dobject.h"
#include "meshes/box_model_source.h"
#include "platform/d3dx/xfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

using namespace orvane;
namespace xfile = orvane::platform::d3dx::xfile;

namespace {

xfile::document_t parsed(const std::string& text)
{
    xfile::document_t document;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(xfile::parse({bytes, text.size()}, xfile::template_registry_t::standard(), document, "box.x"), 0);
    return document;
}

} // namespace

TEST(BoxModelSource, BoxesBecomeOneMeshWithAMaterialEach)
{
    const std::string x = tools::box_model_from_text("# floor and a pillar\n"
                                                     "box -2.5 -1 -2.5 2.5 0 2.5 90 80 70\n"
                                                     "box 1 0 1 0 3 0 255 255 255\n",
                                                     "tile.boxes");
    const xfile::document_t document = parsed(x);
    ASSERT_EQ(document.objects.size(), 1u);
    const xfile::data_object_t& mesh = document.objects[0];
    EXPECT_TRUE(mesh.is("Mesh"));
    xfile::data_reader_t reader(mesh.data);
    std::uint32_t vertices = 0;
    ASSERT_TRUE(reader.u32(vertices));
    EXPECT_EQ(vertices, 16u);
    float first[3];
    ASSERT_TRUE(reader.floats(first, 3));
    EXPECT_EQ(first[0], -2.5f);
    EXPECT_EQ(first[1], -1.0f);
    EXPECT_EQ(first[2], -2.5f);
    ASSERT_EQ(mesh.children.size(), 1u);
    const xfile::data_object_t& materials = mesh.children[0];
    EXPECT_TRUE(materials.is("MeshMaterialList"));
    EXPECT_EQ(materials.children.size(), 2u);
    // The same source always gives the same file.
    EXPECT_EQ(tools::box_model_from_text("box -2.5 -1 -2.5 2.5 0 2.5 90 80 70\nbox 1 0 1 0 3 0 255 255 255\n", "b"), x);
}

TEST(BoxModelSource, FaultsNameTheirLine)
{
    struct case_t {
        const char* text;
        const char* message;
    };
    const case_t cases[] = {
        {"box 0 0 0 1 1 1 0 0\n", "m.boxes(1)"},
        {"\nbox 0 0 0 1 1 1 0 0 256\n", "m.boxes(2)"},
        {"cube 0 0 0 1 1 1 0 0 0\n", "m.boxes(1)"},
        {"box 0 0 x 1 1 1 0 0 0\n", "m.boxes(1)"},
        {"# nothing\n", "no box"},
    };
    for (const case_t& c : cases) {
        try {
            tools::box_model_from_text(c.text, "m.boxes");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

namespace {

D3DObject* loaded(const std::string& x)
{
    auto* object = new D3DObject;
    if (FAILED(object->LoadObjectFromMemory("tile.x", x.data(), DWORD(x.size())))) {
        object->Release();
        return nullptr;
    }
    return object;
}

} // namespace

TEST(BoxModelSource, OptionsNameMaterialsAndGiveEverySideItsTexture)
{
    const std::string x = tools::box_model_from_text(
        "box 0 0 0 1 1 1 10 20 30 material=stone texture=stone.png uv=0,0,2,2 uv+y=0.5,0,1,0.5\n"
        "box 0 1 0 1 2 1 200 200 200\n",
        "tile.boxes");
    D3DObject* object = loaded(x);
    ASSERT_NE(object, nullptr) << x;
    auto* container = static_cast<D3DMesh*>(object->root->pMeshContainer);
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->NumMaterials, 2u);
    EXPECT_EQ(container->material_names[0], "stone");
    EXPECT_EQ(container->material_names[1], "");
    EXPECT_STREQ(container->pMaterials[0].pTextureFilename, "stone.png");
    EXPECT_EQ(container->pMaterials[1].pTextureFilename, nullptr);
    ID3DXMesh* mesh = container->drawn_mesh();
    EXPECT_EQ(mesh->GetNumVertices(), 48u) << "four corners a side";
    EXPECT_EQ(mesh->GetNumFaces(), 24u);
    const int uv = D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 0);
    ASSERT_GE(uv, 0);
    // The texture coordinates of every vertex of the first box: the +y side (the sixth) has
    // its own rectangle, the others (0, 0)-(2, 2); the second box shows the whole texture.
    float low_u = 99, high_u = -99, top_low = 99, top_high = -99, plain_high = -99;
    for (DWORD v = 0; v < mesh->GetNumVertices(); ++v) {
        float coords[2];
        std::memcpy(coords, mesh->vertex_data() + std::size_t(v) * mesh->GetNumBytesPerVertex() + uv, sizeof coords);
        if (v >= 24) {
            plain_high = std::max(plain_high, coords[0]);
        } else if (v >= 20) {
            top_low = std::min(top_low, coords[0]);
            top_high = std::max(top_high, coords[0]);
        } else {
            low_u = std::min(low_u, coords[0]);
            high_u = std::max(high_u, coords[0]);
        }
    }
    EXPECT_EQ(low_u, 0.0f);
    EXPECT_EQ(high_u, 2.0f);
    EXPECT_EQ(top_low, 0.5f);
    EXPECT_EQ(top_high, 1.0f);
    EXPECT_EQ(plain_high, 1.0f);
    object->Release();
}

TEST(BoxModelSource, BoxesWithoutOptionsKeepTheirSharedCorners)
{
    D3DObject* object = loaded(tools::box_model_from_text("box 0 0 0 1 1 1 1 2 3\nbox 2 0 0 3 1 1 4 5 6\n", "b"));
    ASSERT_NE(object, nullptr);
    ID3DXMesh* mesh = static_cast<D3DMesh*>(object->root->pMeshContainer)->drawn_mesh();
    EXPECT_EQ(mesh->GetNumVertices(), 16u);
    EXPECT_LT(D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 0), 0);
    object->Release();
}

TEST(BoxModelSource, OptionFaultsNameTheirLine)
{
    for (const char* text : {"box 0 0 0 1 1 1 0 0 0 shiny\n", "box 0 0 0 1 1 1 0 0 0 uv=0,0,1\n",
                             "box 0 0 0 1 1 1 0 0 0 uv+w=0,0,1,1\n", "box 0 0 0 1 1 1 0 0 0 material=a\"b\n",
                             "box 0 0 0 1 1 1 0 0 0 uv=0,0,x,1\n"}) {
        try {
            tools::box_model_from_text(text, "m.boxes");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("m.boxes(1)"), std::string::npos) << error.what();
        }
    }
}
