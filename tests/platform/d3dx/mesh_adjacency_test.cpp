#include "platform/d3dx/d3dx_mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

ID3DXMesh* make_mesh(const std::vector<D3DXVECTOR3>& points, const std::vector<WORD>& faces)
{
    ID3DXMesh* mesh = nullptr;
    EXPECT_EQ(D3DXCreateMeshFVF(DWORD(faces.size() / 3), DWORD(points.size()), 0, D3DFVF_XYZ, nullptr, &mesh), S_OK);
    void* data = nullptr;
    mesh->LockVertexBuffer(0, &data);
    std::memcpy(data, points.data(), points.size() * sizeof(D3DXVECTOR3));
    mesh->UnlockVertexBuffer();
    mesh->LockIndexBuffer(0, &data);
    std::memcpy(data, faces.data(), faces.size() * sizeof(WORD));
    mesh->UnlockIndexBuffer();
    return mesh;
}

std::vector<DWORD> adjacency_of(ID3DXMesh* mesh, float epsilon)
{
    std::vector<DWORD> out(mesh->GetNumFaces() * 3, 12345);
    EXPECT_EQ(mesh->GenerateAdjacency(epsilon, out.data()), S_OK);
    return out;
}

constexpr DWORD none = 0xFFFFFFFF;

TEST(MeshAdjacency, FacesMeetAcrossEdgesOfEqualPoints)
{
    struct case_t {
        const char* what;
        std::vector<D3DXVECTOR3> points;
        std::vector<WORD> faces;
        float epsilon;
        std::vector<DWORD> expected;
    };
    const case_t cases[] = {
        {"a quad of two triangles sharing vertices",
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}},
         {0, 1, 2, 0, 2, 3},
         0.0f,
         {none, none, 1, 0, none, none}},
        {"the same quad with the diagonal's vertices split: joined by position",
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}},
         {0, 1, 2, 3, 4, 5},
         0.0f,
         {none, none, 1, 0, none, none}},
        {"split vertices a little apart stay apart at epsilon 0",
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0.001f}, {1, 0, 1}, {1, 0, 0}},
         {0, 1, 2, 3, 4, 5},
         0.0f,
         {none, none, none, none, none, none}},
        {"and meet within a larger epsilon",
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0.001f}, {1, 0, 1}, {1, 0, 0}},
         {0, 1, 2, 3, 4, 5},
         0.01f,
         {none, none, 1, 0, none, none}},
        {"three faces on one edge: the first two pair, the third stays open there",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
         {0, 1, 2, 1, 0, 3, 0, 1, 4},
         0.0f,
         {1, none, none, 0, none, none, none, none, none}},
        {"a face whose edge has no length has no neighbour there",
         {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}},
         {0, 1, 2},
         0.0f,
         {none, none, none}},
    };
    for (const case_t& c : cases) {
        ID3DXMesh* mesh = make_mesh(c.points, c.faces);
        EXPECT_EQ(adjacency_of(mesh, c.epsilon), c.expected) << c.what;
        mesh->Release();
    }
}

TEST(MeshAdjacency, RefusesMissingOutputAndNegativeEpsilon)
{
    ID3DXMesh* mesh = make_mesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    DWORD out[3];
    EXPECT_EQ(mesh->GenerateAdjacency(0.0f, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(mesh->GenerateAdjacency(-1.0f, out), D3DERR_INVALIDCALL);
    mesh->Release();
}

} // namespace
