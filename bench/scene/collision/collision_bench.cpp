// 10,000 steps of a walking body over a walk mesh of 20,000 faces (a 100 x 100 grid of cells),
// against the plain form of finding each step's floor: every floor face tested for the step's
// target in a loop. One iteration is the whole walk.
#include "scene/collision/collision.h"
#include "scene/collision/collision_walk.h"
#include "scene/field/field_geometry.h"

#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

constexpr int cells = 100;
constexpr int steps = 10000;
constexpr float step_length = 0.08f;

// A gently rolling grid, each cell two triangles facing up.
ID3DXMesh* grid_mesh()
{
    const int side = cells + 1;
    ID3DXMesh* mesh = nullptr;
    D3DXCreateMeshFVF(cells * cells * 2, side * side, 0, D3DFVF_XYZ, nullptr, &mesh);
    auto* points = reinterpret_cast<D3DXVECTOR3*>(mesh->vertex_data());
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x)
            points[z * side + x] = D3DXVECTOR3(float(x), 0.2f * std::sin(x * 0.3f) * std::cos(z * 0.2f), float(z));
    void* memory = nullptr;
    mesh->LockIndexBuffer(0, &memory);
    auto* indices = static_cast<WORD*>(memory);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const WORD a = WORD(z * side + x), b = WORD((z + 1) * side + x), c = WORD((z + 1) * side + x + 1),
                       d = WORD(z * side + x + 1);
            const WORD quad[6] = {a, b, c, a, c, d};
            for (int i = 0; i < 6; ++i)
                *indices++ = quad[i];
        }
    mesh->UnlockIndexBuffer();
    const D3DXATTRIBUTERANGE all{0, 0, DWORD(cells * cells * 2), 0, DWORD(side * side)};
    mesh->SetAttributeTable(&all, 1);
    return mesh;
}

struct walk_mesh {
    walk_mesh()
    {
        ID3DXMesh* mesh = grid_mesh();
        D3DXMATERIAL material{};
        collision = new orvane::scene::CCollision;
        collision->SetCollisionFromMesh(mesh, nullptr, &material, 1);
        mesh->Release();
    }
    ~walk_mesh() { collision->Release(); }

    orvane::scene::CCollision* collision;
};

// The heading of step i: a slow turn, so the walk wanders over the grid and meets its edges.
D3DXVECTOR3 step_of(int i)
{
    const float angle = i * 0.013f;
    return D3DXVECTOR3(std::cos(angle) * step_length, 0.0f, std::sin(angle * 0.7f) * step_length);
}

void collision_walk(benchmark::State& state)
{
    walk_mesh walk;
    for (auto _ : state) {
        orvane::scene::SWalkState body(D3DXVECTOR3(50, 1, 50), 0.1f, 4.0f);
        const D3DXVECTOR3 start = body.position;
        walk.collision->Place(&body, &start);
        for (int i = 0; i < steps; ++i) {
            const D3DXVECTOR3 by = step_of(i);
            walk.collision->Move(&body, &by);
        }
        benchmark::DoNotOptimize(body.position);
    }
    state.SetItemsProcessed(state.iterations() * steps);
}

void brute_force_floor(benchmark::State& state)
{
    walk_mesh walk;
    const auto& positions = walk.collision->positions();
    const auto& indices = walk.collision->indices();
    const auto& planes = walk.collision->face_planes();
    for (auto _ : state) {
        D3DXVECTOR3 at(50, 0, 50);
        for (int i = 0; i < steps; ++i) {
            const D3DXVECTOR3 target = at + step_of(i);
            float nearest = FLT_MAX;
            D3DXVECTOR3 best = target;
            for (std::size_t f = 0; f < walk.collision->face_count(); ++f) {
                if (!(planes[f].b > orvane::scene::collision_floor_threshold) ||
                    !orvane::scene::IsPointInTriangleXZ(target, positions[indices[f * 3]], positions[indices[f * 3 + 1]],
                                                        positions[indices[f * 3 + 2]]))
                    continue;
                const D3DXVECTOR3 above(target.x, target.y + 1, target.z);
                D3DXVECTOR3 hit;
                if (!D3DXPlaneIntersectLine(&hit, &planes[f], &target, &above))
                    continue;
                const D3DXVECTOR3 gap = hit - target;
                const float distance = D3DXVec3Dot(&gap, &gap);
                if (distance < nearest) {
                    nearest = distance;
                    best = hit;
                }
            }
            at = best;
        }
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations() * steps);
}

} // namespace

BENCHMARK(collision_walk)->Unit(benchmark::kMillisecond);
BENCHMARK(brute_force_floor)->Unit(benchmark::kMillisecond);
