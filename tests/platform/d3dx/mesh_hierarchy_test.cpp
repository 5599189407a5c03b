#include "platform/d3dx/d3dx_hierarchy.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "platform/d3dx/plain_hierarchy.h"
#include "platform/d3dx/xfile_errors.h"
#include "platform/sys/debug_output.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using orvane::platform::d3dx::plain_hierarchy_t;

namespace {

std::string arm_file() { return orvane::test::read_file_bytes(ORVANE_TEST_MESHES "/skinned_arm.x"); }

// Records what the loader hands the program beside the frames.
class user_data_t final : public ID3DXLoadUserData {
public:
    std::vector<std::string> top_level, frame_children, mesh_children;
    HRESULT LoadTopLevelData(const ID3DXFileData* data) override
    {
        top_level.push_back(data->type->name);
        return S_OK;
    }
    HRESULT LoadFrameChildData(D3DXFRAME*, const ID3DXFileData* data) override
    {
        frame_children.push_back(data->type->name);
        return S_OK;
    }
    HRESULT LoadMeshChildData(D3DXMESHCONTAINER*, const ID3DXFileData* data) override
    {
        mesh_children.push_back(data->type->name);
        return S_OK;
    }
};

class MeshHierarchy : public testing::Test {
protected:
    HRESULT load(const std::string& bytes, ID3DXLoadUserData* user = nullptr)
    {
        return D3DXLoadMeshHierarchyFromXInMemory(bytes.data(), static_cast<DWORD>(bytes.size()), D3DXMESH_MANAGED,
                                                  nullptr, &allocator, user, &root, &controller);
    }
    void TearDown() override
    {
        if (controller)
            controller->Release();
        if (root)
            D3DXFrameDestroy(root, &allocator);
        EXPECT_EQ(allocator.live(), 0);
        orvane::platform::sys::set_debug_output_enabled(true);
    }

    plain_hierarchy_t allocator;
    D3DXFRAME* root = nullptr;
    ID3DXAnimationController* controller = nullptr;
};

void expect_near(const D3DXMATRIX& a, const D3DXMATRIX& b)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a(r, c), b(r, c), 1e-5f) << r << "," << c;
}

} // namespace

TEST_F(MeshHierarchy, LoadsFramesMeshMaterialsSkinAndUserData)
{
    user_data_t user;
    ASSERT_EQ(load(arm_file(), &user), S_OK);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Name, "Root");
    D3DXFRAME* bone1 = D3DXFrameFind(root, "Bone1");
    ASSERT_NE(bone1, nullptr);
    EXPECT_EQ(bone1->TransformationMatrix._42, 1.0f);
    EXPECT_EQ(D3DXFrameFind(root, "Bone0")->pFrameFirstChild, bone1);

    D3DXMESHCONTAINER* arm = root->pMeshContainer;
    ASSERT_NE(arm, nullptr);
    EXPECT_STREQ(arm->Name, "Arm");
    ASSERT_EQ(arm->NumMaterials, 2u);
    EXPECT_STREQ(arm->pMaterials[0].pTextureFilename, "wood#bark.png");
    EXPECT_EQ(arm->pMaterials[1].pTextureFilename, nullptr);
    EXPECT_FLOAT_EQ(arm->pMaterials[1].MatD3D.Diffuse.b, 0.6f); // the referenced top-level material
    EXPECT_FLOAT_EQ(arm->pMaterials[1].MatD3D.Power, 8.0f);

    ID3DXMesh* mesh = arm->MeshData.pMesh;
    EXPECT_EQ(mesh->GetNumVertices(), 6u);
    EXPECT_EQ(mesh->GetNumFaces(), 4u);
    EXPECT_EQ(mesh->GetFVF(), D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1);
    D3DXATTRIBUTERANGE table[2];
    DWORD ranges = 0;
    mesh->GetAttributeTable(nullptr, &ranges);
    ASSERT_EQ(ranges, 2u);
    mesh->GetAttributeTable(table, &ranges);
    EXPECT_EQ(table[1].AttribId, 1u);
    EXPECT_EQ(table[1].FaceStart, 2u);
    EXPECT_EQ(table[1].VertexStart, 2u);
    EXPECT_EQ(table[1].VertexCount, 4u);

    ASSERT_NE(arm->pSkinInfo, nullptr);
    ASSERT_EQ(arm->pSkinInfo->GetNumBones(), 2u);
    EXPECT_STREQ(arm->pSkinInfo->GetBoneName(1), "Bone1");
    EXPECT_EQ(arm->pSkinInfo->GetBoneOffsetMatrix(1)->_42, -1.0f);
    EXPECT_EQ(arm->pSkinInfo->GetNumBoneInfluences(0), 4u);

    EXPECT_EQ(user.top_level, (std::vector<std::string>{"ObjectTransform", "AnimationEvents"}));
    EXPECT_EQ(user.mesh_children, (std::vector<std::string>{"MeshMaterialName"}));
    EXPECT_TRUE(user.frame_children.empty());
}

TEST_F(MeshHierarchy, AnimationSetsDriveTheFrameMatrices)
{
    ASSERT_EQ(load(arm_file()), S_OK);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->GetNumAnimationSets(), 2u);
    ID3DXAnimationSet* bend = nullptr;
    ASSERT_EQ(controller->GetAnimationSet(0, &bend), S_OK);
    EXPECT_STREQ(bend->GetName(), "Bend");
    EXPECT_DOUBLE_EQ(bend->GetPeriod(), 1.0);
    bend->Release();

    // Track 0 plays the first set from the start: half-way the bone has turned 45 degrees.
    controller->AdvanceTime(0.5, nullptr);
    D3DXMATRIX expected;
    const D3DXQUATERNION half(0, 0, std::sin(0.3926991f), std::cos(0.3926991f));
    const D3DXVECTOR3 one(1, 1, 1), up(0, 1, 0);
    D3DXMatrixTransformationSRT(&expected, &one, &half, &up);
    expect_near(D3DXFrameFind(root, "Bone1")->TransformationMatrix, expected);
}

TEST_F(MeshHierarchy, SkinningBlendsTheBoneMatrices)
{
    ASSERT_EQ(load(arm_file()), S_OK);
    D3DXMESHCONTAINER* arm = root->pMeshContainer;
    ID3DXMesh* mesh = arm->MeshData.pMesh;
    // Bone 0 still, bone 1 moved by (1, 0, 0) on top of its offset.
    D3DXMATRIX bones[2];
    D3DXMatrixIdentity(&bones[0]);
    D3DXMatrixTranslation(&bones[1], 1, 0, 0);
    std::vector<std::byte> out(std::size_t(mesh->GetNumVertices()) * mesh->GetNumBytesPerVertex());
    ASSERT_EQ(arm->pSkinInfo->UpdateSkinnedMesh(bones, nullptr, mesh->vertex_data(), out.data()), S_OK);
    const auto position = [&](int v) {
        D3DXVECTOR3 p;
        std::memcpy(&p, out.data() + std::size_t(v) * mesh->GetNumBytesPerVertex(), sizeof p);
        return p;
    };
    EXPECT_EQ(position(0), D3DXVECTOR3(-0.5f, 0, 0));
    EXPECT_EQ(position(2), D3DXVECTOR3(0.0f, 1, 0)); // half of each bone
    EXPECT_EQ(position(5), D3DXVECTOR3(1.5f, 2, 0));
}

TEST_F(MeshHierarchy, DamagedMeshesAreRefusedAndNothingIsLeft)
{
    orvane::platform::sys::set_debug_output_enabled(false);
    const std::string base = arm_file();
    struct damage_t {
        const char* what;
        std::string from, to;
    };
    const damage_t cases[] = {
        {"face names a missing vertex", "4;2,4,5,3;;", "4;2,4,9,3;;"},
        {"missing referenced material", "{ Shared }", "{ Nothing }"},
        {"material index out of range", "2; 2; 0, 1;;", "2; 2; 0, 2;;"},
        {"normal faces do not match", "4;0,0,0,0;, 4;0,0,0,0;;", "4;0,0,0,0;, 3;0,0,0;;"},
        {"normal index out of range", "4;0,0,0,0;, 4;0,0,0,0;;", "4;0,0,0,0;, 4;0,0,0,1;;"},
        {"texture coordinates count", "MeshTextureCoords { 6;", "MeshTextureCoords { 5;"},
        {"skin vertex out of range", "4; 2, 3, 4, 5;", "4; 2, 3, 4, 6;"},
        {"frame refers to a missing mesh", "Frame Bone1 {", "Frame Bone1 { { NoMesh }"},
        {"wrong number of key values", "4800; 4; 0.7071068", "4800; 3; 0.7071068"},
        {"unknown key type", "AnimationKey { 0;", "AnimationKey { 9;"},
    };
    for (const damage_t& c : cases) {
        std::string damaged = base;
        const std::size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        damaged.replace(at, c.from.size(), c.to);
        EXPECT_TRUE(FAILED(load(damaged))) << c.what;
        EXPECT_EQ(root, nullptr) << c.what;
        EXPECT_EQ(controller, nullptr) << c.what;
        EXPECT_EQ(allocator.live(), 0) << c.what;
    }
}
