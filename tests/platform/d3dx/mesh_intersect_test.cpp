#include "platform/d3dx/d3dx_mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Two unit quads in the z = 0 plane: attribute 0 over x 0..1, attribute 1 over x 2..3, and a
// third face of attribute 0 at z = 5 behind the first.
ID3DXMesh* two_subsets()
{
    const D3DXVECTOR3 points[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0},
                                  {3, 1, 0}, {3, 0, 0}, {0, 0, 5}, {0, 1, 5}, {1, 1, 5}};
    const WORD faces[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10};
    ID3DXMesh* mesh = nullptr;
    EXPECT_EQ(D3DXCreateMeshFVF(5, 11, 0, D3DFVF_XYZ, nullptr, &mesh), S_OK);
    void* data = nullptr;
    mesh->LockVertexBuffer(0, &data);
    std::memcpy(data, points, sizeof points);
    mesh->UnlockVertexBuffer();
    mesh->LockIndexBuffer(0, &data);
    std::memcpy(data, faces, sizeof faces);
    mesh->UnlockIndexBuffer();
    DWORD* attributes = nullptr;
    mesh->LockAttributeBuffer(0, &attributes);
    const DWORD ids[] = {0, 0, 1, 1, 0};
    std::memcpy(attributes, ids, sizeof ids);
    mesh->UnlockAttributeBuffer();
    return mesh;
}

TEST(MeshIntersect, TheNearestFaceOfTheSubsetAheadIsHit)
{
    ID3DXMesh* mesh = two_subsets();
    struct case_t {
        DWORD attribute;
        D3DXVECTOR3 start, direction;
        BOOL hit;
        float distance;
    };
    const case_t cases[] = {
        {0, {0.25f, 0.5f, -2}, {0, 0, 1}, TRUE, 2},   // the near quad, not the face behind it
        {0, {0.25f, 0.5f, -2}, {0, 0, 2}, TRUE, 1},   // in direction lengths
        {0, {0.25f, 0.5f, 2}, {0, 0, 1}, TRUE, 3},    // past the first, the face at z = 5
        {0, {0.25f, 0.5f, 6}, {0, 0, 1}, FALSE, 0},   // everything behind
        {1, {0.25f, 0.5f, -2}, {0, 0, 1}, FALSE, 0},  // another subset's place
        {1, {2.5f, 0.5f, -2}, {0, 0, 1}, TRUE, 2},
        {0, {0.25f, 0.5f, -2}, {1, 0, 0}, FALSE, 0},  // along the plane
    };
    for (const case_t& c : cases) {
        BOOL hit = !c.hit;
        DWORD face = 99, count = 99;
        float u = -1, v = -1, distance = -1;
        ASSERT_EQ(D3DXIntersectSubset(mesh, c.attribute, &c.start, &c.direction, &hit, &face, &u, &v, &distance,
                                      nullptr, &count),
                  S_OK);
        EXPECT_EQ(hit, c.hit) << c.attribute << " from " << c.start.z;
        EXPECT_EQ(count, c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_FLOAT_EQ(distance, c.distance) << c.attribute << " from " << c.start.z;
        }
    }
    D3DXVECTOR3 start(0, 0, 0), direction(0, 0, 1);
    BOOL hit = FALSE;
    void* all = nullptr;
    EXPECT_EQ(D3DXIntersectSubset(mesh, 0, &start, &direction, &hit, nullptr, nullptr, nullptr, nullptr, &all, nullptr),
              D3DERR_INVALIDCALL)
        << "no list of every hit here";
    mesh->Release();
}

} // namespace
