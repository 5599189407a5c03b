#include "platform/d3dx/d3dx_mesh_normals.h"
#include "platform/d3dx/d3dx_math.h"
#include "platform/d3dx/texture_from_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct vertex_t {
    D3DXVECTOR3 position;
    D3DXVECTOR3 normal;
    float u, v;
    D3DXVECTOR3 tangent;
    D3DXVECTOR3 binormal;
};

constexpr D3DVERTEXELEMENT9 full_layout[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_NORMAL, 0},
    {0, 24, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    {0, 32, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TANGENT, 0},
    {0, 44, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_BINORMAL, 0},
    D3DDECL_END,
};

// A mesh of the full layout (or its first `elements` elements) holding the vertices and faces.
ID3DXMesh* make_mesh(const std::vector<vertex_t>& vertices, const std::vector<WORD>& indices, std::size_t elements = 5)
{
    std::vector<D3DVERTEXELEMENT9> layout(full_layout, full_layout + elements);
    layout.push_back(D3DDECL_END);
    ID3DXMesh* mesh = nullptr;
    EXPECT_EQ(D3DXCreateMesh(DWORD(indices.size() / 3), DWORD(vertices.size()), 0, layout.data(), nullptr, &mesh), S_OK);
    void* data = nullptr;
    mesh->LockVertexBuffer(0, &data);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        std::memcpy(static_cast<std::byte*>(data) + i * mesh->GetNumBytesPerVertex(), &vertices[i],
                    mesh->GetNumBytesPerVertex());
    mesh->UnlockVertexBuffer();
    mesh->LockIndexBuffer(0, &data);
    std::memcpy(data, indices.data(), indices.size() * sizeof(WORD));
    mesh->UnlockIndexBuffer();
    return mesh;
}

vertex_t read_vertex(ID3DXMesh* mesh, DWORD index)
{
    vertex_t vertex{};
    void* data = nullptr;
    mesh->LockVertexBuffer(D3DLOCK_READONLY, &data);
    std::memcpy(&vertex, static_cast<std::byte*>(data) + index * mesh->GetNumBytesPerVertex(),
                mesh->GetNumBytesPerVertex());
    mesh->UnlockVertexBuffer();
    return vertex;
}

void expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5) << what;
}

// A unit quad in the z = 0 plane facing -z, u growing along +x and v (0.3 to 0.7) along -y.
std::vector<vertex_t> quad(float u_left, float u_right)
{
    return {{{0, 0, 0}, {0, 0, -1}, u_left, 0.7f, {}, {}},
            {{0, 1, 0}, {0, 0, -1}, u_left, 0.3f, {}, {}},
            {{1, 1, 0}, {0, 0, -1}, u_right, 0.3f, {}, {}},
            {{1, 0, 0}, {0, 0, -1}, u_right, 0.7f, {}, {}}};
}
const std::vector<WORD> quad_faces = {0, 1, 2, 0, 2, 3};

TEST(MeshNormals, AVertexNormalWeighsEachFaceByItsAngleThere)
{
    // Vertex 0 has a right angle in a face facing -z and half of one in a face facing -x.
    const std::vector<vertex_t> tent = {{{0, 0, 0}, {}, 0, 0, {}, {}}, {{0, 1, 0}, {}, 0, 0, {}, {}},
                                        {{1, 0, 0}, {}, 0, 0, {}, {}}, {{0, 0, 1}, {}, 0, 0, {}, {}},
                                        {{0, 1, 1}, {}, 0, 0, {}, {}}};
    ID3DXMesh* mesh = make_mesh(tent, {0, 1, 2, 0, 3, 4});
    ASSERT_EQ(D3DXComputeNormals(mesh, nullptr), S_OK);
    const float root5 = std::sqrt(5.0f);
    expect_near(read_vertex(mesh, 0).normal, {-1 / root5, 0, -2 / root5}, "shared corner");
    expect_near(read_vertex(mesh, 2).normal, {0, 0, -1}, "first face only");
    expect_near(read_vertex(mesh, 3).normal, {-1, 0, 0}, "second face only");
    mesh->Release();
}

TEST(MeshNormals, TangentFollowsUAndBinormalFollowsV)
{
    struct case_t {
        const char* name;
        float u_left, u_right;
        DWORD wrap;
        D3DXVECTOR3 tangent;
    };
    // 0.9 to 0.1 wrapped is 0.9 to 1.1: the short way round still grows along +x. A face spanning
    // the whole texture would fold flat when wrapped and counts unwrapped.
    const case_t cases[] = {{"plain", 0, 1, 1, {1, 0, 0}},
                            {"plain, not wrapping", 0, 1, 0, {1, 0, 0}},
                            {"mirrored", 1, 0, 0, {-1, 0, 0}},
                            {"across the seam, wrapping", 0.9f, 0.1f, 1, {1, 0, 0}},
                            {"across the seam, not wrapping", 0.9f, 0.1f, 0, {-1, 0, 0}}};
    for (const case_t& c : cases) {
        ID3DXMesh* mesh = make_mesh(quad(c.u_left, c.u_right), quad_faces);
        ASSERT_EQ(D3DXComputeTangent(mesh, 0, 0, 0, c.wrap, nullptr), S_OK) << c.name;
        for (DWORD v = 0; v < 4; ++v) {
            const vertex_t vertex = read_vertex(mesh, v);
            expect_near(vertex.tangent, c.tangent, c.name);
            expect_near(vertex.binormal, {0, -1, 0}, c.name);
            expect_near(vertex.normal, {0, 0, -1}, "the normals are left alone");
        }
        mesh->Release();
    }
}

TEST(MeshNormals, EachComputationNeedsItsElementsAndWritesOnlyWhatIsAsked)
{
    // Position, normal and coordinates only would have no output at all.
    ID3DXMesh* bare = make_mesh(quad(0, 1), quad_faces, 3);
    EXPECT_EQ(D3DXComputeTangent(bare, 0, 0, 0, 1, nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXComputeTangent(bare, 1, 0, 0, 1, nullptr), D3DERR_INVALIDCALL) << "no second coordinates";
    bare->Release();

    ID3DXMesh* mesh = make_mesh(quad(0, 1), quad_faces);
    ASSERT_EQ(D3DXComputeTangent(mesh, 0, D3DX_DEFAULT, 0, 1, nullptr), S_OK);
    expect_near(read_vertex(mesh, 0).tangent, {0, 0, 0}, "not written");
    expect_near(read_vertex(mesh, 0).binormal, {0, -1, 0}, "written");
    mesh->Release();

    ID3DXMesh* positions_only = make_mesh(quad(0, 1), quad_faces, 1);
    EXPECT_EQ(D3DXComputeNormals(positions_only, nullptr), D3DERR_INVALIDCALL);
    positions_only->Release();
}

} // namespace
