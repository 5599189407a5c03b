#include "device/d3d/mesh/d3dobject.h"
#include "meshes/mesh_source.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orvane;

namespace {

// A hinged arm: a root with two frames below it, a bone and a body holding a mesh of two quads
// (two materials, one named and textured) skinned to the bone and the root, a set bending the
// bone and its events.
constexpr const char* arm_source = R"(# the arm
transform 2 2 2 0 90 0 1 0 0
frame Root
frame Bone Root
translate 0 1 0
frame Body Root
mesh Arm
material lower 1 1 1 1 bark.png
material - 0.2 0.4 0.6 1
vertex -0.5 0 0 0 0 -1 0 1
vertex 0.5 0 0 0 0 -1 1 1
vertex -0.5 1 0 0 0 -1 0 0.5
vertex 0.5 1 0 0 0 -1 1 0.5
vertex -0.5 2 0 0 0 -1 0 0
vertex 0.5 2 0 0 0 -1 1 0
face 0 0 2 3 1
face 1 2 4 5 3
skin Bone 0 -1 0 2:0.5 3:0.5 4:1 5:1
skin Root 0 0 0 0:1 1:1 2:0.5 3:0.5
ticks 4800
set Bend
key Bone rotation 0 1 0 0 0
key Bone rotation 4800 0.7071068 0 0 0.7071068
key Bone position 0 0 1 0
set Rest
key Root scale 0 1 1 1
event Bend 1 2400 5 0
)";

D3DObject* load(const std::string& x)
{
    auto* object = new D3DObject;
    if (FAILED(object->LoadObjectFromMemory("arm.x", x.data(), DWORD(x.size())))) {
        object->Release();
        return nullptr;
    }
    return object;
}

TEST(MeshSource, TheReaderFindsWhatTheSourceAskedFor)
{
    const std::string x = tools::mesh_model_from_text(arm_source, "arm.mesh");
    D3DObject* object = load(x);
    ASSERT_NE(object, nullptr) << x;
    d3d::frame_t* root = object->root;
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name, "Root");
    ASSERT_NE(root->pFrameFirstChild, nullptr);
    EXPECT_STREQ(root->pFrameFirstChild->Name, "Bone");
    EXPECT_EQ(root->pFrameFirstChild->TransformationMatrix._42, 1.0f);

    d3d::frame_t* body = static_cast<d3d::frame_t*>(root->pFrameFirstChild->pFrameSibling);
    ASSERT_NE(body, nullptr);
    EXPECT_STREQ(body->Name, "Body");
    EXPECT_EQ(root->pMeshContainer, nullptr);
    auto* arm = static_cast<D3DMesh*>(body->pMeshContainer);
    ASSERT_NE(arm, nullptr);
    EXPECT_STREQ(arm->Name, "Arm");
    ASSERT_EQ(arm->NumMaterials, 2u);
    EXPECT_EQ(arm->material_names[0], "lower");
    EXPECT_EQ(arm->material_names[1], "");
    EXPECT_STREQ(arm->pMaterials[0].pTextureFilename, "bark.png");
    EXPECT_EQ(arm->pMaterials[1].pTextureFilename, nullptr);
    EXPECT_FLOAT_EQ(arm->pMaterials[1].MatD3D.Diffuse.g, 0.4f);
    ID3DXMesh* mesh = arm->source_mesh ? arm->source_mesh : arm->drawn_mesh();
    EXPECT_EQ(mesh->GetNumVertices(), 6u);
    EXPECT_EQ(mesh->GetNumFaces(), 4u) << "two quads";
    EXPECT_GE(D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0), 0);
    EXPECT_GE(D3D_FindDeclElement(mesh, D3DDECLUSAGE_TEXCOORD, 0), 0);
    ASSERT_NE(arm->pSkinInfo, nullptr);
    EXPECT_EQ(arm->pSkinInfo->GetNumBones(), 2u);
    EXPECT_STREQ(arm->pSkinInfo->GetBoneName(0), "Bone");

    ASSERT_NE(object->controller, nullptr);
    EXPECT_EQ(object->FindAnimation("Bend"), 0);
    EXPECT_EQ(object->FindAnimation("Rest"), 1);
    EXPECT_DOUBLE_EQ(object->GetAnimationPeriod(0), 1.0);
    ASSERT_TRUE(object->events);
    ASSERT_EQ(object->events->count("Bend"), 1u);
    const auto& table = *object->events->at("Bend");
    EXPECT_EQ(table.playback, 1u);
    ASSERT_EQ(table.events.size(), 1u);
    EXPECT_EQ(table.events[0].time, 2400u);
    EXPECT_EQ(table.events[0].object, 5u);
    D3DXMATRIX turned;
    D3DXMatrixRotationY(&turned, 90 * 0.017453292f);
    EXPECT_NEAR(object->base._11, turned._11 * 2, 1e-5f) << "the file's own transform";
    EXPECT_NEAR(object->base._41, 1.0f, 1e-5f);
    object->Release();

    // The same source always gives the same file.
    EXPECT_EQ(tools::mesh_model_from_text(arm_source, "arm.mesh"), x);
}

TEST(MeshSource, AStaticMeshNeedsNoAnimation)
{
    D3DObject* object = load(tools::mesh_model_from_text("frame Top\nmesh Tri\nmaterial - 1 0 0 1\n"
                                                         "vertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nface 0 0 2 1\n",
                                                         "tri.mesh"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->controller, nullptr);
    auto* tri = static_cast<D3DMesh*>(object->root->pMeshContainer);
    EXPECT_LT(D3D_FindDeclElement(tri->drawn_mesh(), D3DDECLUSAGE_TEXCOORD, 0), 0);
    EXPECT_TRUE(tri->material_names.empty() || tri->material_names[0].empty());
    object->Release();
}

TEST(MeshSource, FaultsNameTheirLine)
{
    struct case_t {
        const char* text;
        const char* where;
    };
    const case_t cases[] = {
        {"mesh M\n", "m.mesh(1)"},
        {"frame A\nframe A\n", "m.mesh(2)"},
        {"frame A B\n", "m.mesh(1)"},
        {"frame A\nmesh M\nvertex 0 0\n", "m.mesh(3)"},
        {"frame A\nmesh M\nmaterial - 2 0 0 1\n", "m.mesh(3)"},
        {"frame A\nmesh M\nmaterial - 1 0 0 1\nvertex 0 0 0\nface 0 0 0 1\n", "m.mesh(5)"},
        {"frame A\nmesh M\nmaterial - 1 0 0 1\nvertex 0 0 0\nvertex 0 0 0 0 0 1\n", "m.mesh(5)"},
        {"frame A\nmesh M\nmaterial - 1 0 0 1\nvertex 0 0 0\nface 1 0 0 0\n", "m.mesh(5)"},
        {"set S\nkey A rotation 0 1 0 0 0\n", "m.mesh(2)"},
        {"frame A\nset S\nkey A spin 0 1 0 0\n", "m.mesh(3)"},
        {"frame A\nmesh M\nskin A 0 0 0 0-1\n", "m.mesh(3)"},
        {"frame \"A\n", "m.mesh(1)"},
        {"cube\n", "m.mesh(1)"},
        {"frame A\n", "no mesh"},
        {"frame A\nmesh M\nmaterial - 1 1 1 1\n", "needs vertices and faces"},
    };
    for (const case_t& c : cases) {
        try {
            tools::mesh_model_from_text(c.text, "m.mesh");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << c.text << ": " << error.what();
        }
    }
}

} // namespace
