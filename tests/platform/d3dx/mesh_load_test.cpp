#include "platform/d3dx/d3dx_load_mesh.h"
#include "platform/d3dx/xfile_errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Two frames: Top moved by (10, 0, 0) holding a red textured triangle, and its child Inner moved
// further by (0, 5, 0) holding a quad with two materials.
constexpr std::string_view two_frames = R"(xof 0303txt 0032
Frame Top {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1;; }
  Mesh Tri {
    3; 0;0;0;, 0;0;1;, 1;0;0;;
    1; 3; 0,1,2;;
    MeshMaterialList { 1; 1; 0;;
      Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { "red.png"; } }
    }
  }
  Frame Inner {
    FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,5,0,1;; }
    Mesh Quad {
      4; 0;0;0;, 0;0;1;, 1;0;1;, 1;0;0;;
      2; 3; 0,1,2;, 3; 0,2,3;;
      MeshMaterialList { 2; 2; 1, 0;;
        Material { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; }
        Material { 0;0;1;1;; 0; 0;0;0;; 0;0;0;; TextureFilename { "blue.png"; } }
      }
    }
  }
}
)";

D3DXVECTOR3 position_of(ID3DXMesh* mesh, DWORD vertex)
{
    D3DXVECTOR3 p;
    std::memcpy(&p, mesh->vertex_data() + std::size_t(vertex) * mesh->GetNumBytesPerVertex(), 12);
    return p;
}

TEST(MeshLoad, JoinsTheMeshesOfEveryFramePlacedByTheirTransforms)
{
    ID3DXBuffer *adjacency = nullptr, *materials = nullptr;
    DWORD material_count = 0;
    ID3DXMesh* mesh = nullptr;
    ASSERT_EQ(D3DXLoadMeshFromXInMemory(two_frames.data(), DWORD(two_frames.size()), 0, nullptr, &adjacency,
                                        &materials, nullptr, &material_count, &mesh),
              S_OK);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetNumFaces(), 3u);
    EXPECT_EQ(mesh->GetNumVertices(), 7u);
    EXPECT_FALSE(mesh->GetOptions() & D3DXMESH_32BIT);
    // The triangle moved by Top, the quad by Top and Inner together.
    const D3DXVECTOR3 first = position_of(mesh, 0), quad_corner = position_of(mesh, 5);
    EXPECT_EQ(first, D3DXVECTOR3(10, 0, 0));
    EXPECT_EQ(quad_corner, D3DXVECTOR3(11, 5, 1));

    // Materials in mesh order; the quad's attribute ids follow the triangle's one material.
    ASSERT_EQ(material_count, 3u);
    const auto* records = static_cast<const D3DXMATERIAL*>(materials->GetBufferPointer());
    EXPECT_STREQ(records[0].pTextureFilename, "red.png");
    EXPECT_EQ(records[1].pTextureFilename, nullptr);
    EXPECT_STREQ(records[2].pTextureFilename, "blue.png");
    EXPECT_EQ(records[1].MatD3D.Diffuse.g, 1.0f);
    DWORD* attributes = nullptr;
    mesh->LockAttributeBuffer(0, &attributes);
    std::vector<DWORD> ids(attributes, attributes + 3);
    mesh->UnlockAttributeBuffer();
    EXPECT_EQ(ids, (std::vector<DWORD>{0, 1, 2}));
    DWORD ranges = 0;
    mesh->GetAttributeTable(nullptr, &ranges);
    EXPECT_EQ(ranges, 3u);

    // The two quad faces meet across their diagonal; the triangle stands alone.
    const auto* across = static_cast<const DWORD*>(adjacency->GetBufferPointer());
    EXPECT_EQ(std::vector<DWORD>(across, across + 9),
              (std::vector<DWORD>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 2, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                  0xFFFFFFFF, 1}));
    adjacency->Release();
    materials->Release();
    mesh->Release();
}

TEST(MeshLoad, RefusesDamagedFilesFilesWithoutMeshesAndEffectInstances)
{
    const std::string frames_only = "xof 0303txt 0032\nFrame Empty { }\n";
    const std::string damaged = std::string(two_frames.substr(0, two_frames.size() / 2));
    ID3DXMesh* mesh = reinterpret_cast<ID3DXMesh*>(1);
    ID3DXBuffer* materials = reinterpret_cast<ID3DXBuffer*>(1);
    EXPECT_EQ(D3DXLoadMeshFromXInMemory(frames_only.data(), DWORD(frames_only.size()), 0, nullptr, nullptr, &materials,
                                        nullptr, nullptr, &mesh),
              D3DXFERR_NOTFOUND);
    EXPECT_EQ(mesh, nullptr);
    EXPECT_EQ(materials, nullptr);
    EXPECT_TRUE(FAILED(D3DXLoadMeshFromXInMemory(damaged.data(), DWORD(damaged.size()), 0, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, &mesh)));
    EXPECT_EQ(mesh, nullptr);
    ID3DXBuffer* effects = nullptr;
    EXPECT_EQ(D3DXLoadMeshFromXInMemory(two_frames.data(), DWORD(two_frames.size()), 0, nullptr, nullptr, nullptr,
                                        &effects, nullptr, &mesh),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(mesh, nullptr);
}

} // namespace
