#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_mesh.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <vector>

namespace {

constexpr float shard_half_turn = 3.1415927f;

// An angle in 0 to 2 pi, drawn below 1 first.
float shard_angle()
{
    return orvane::random_range(orvane::effect_random(), 0.0f, std::nextafter(1.0f, 0.0f)) * effect_turn;
}

struct shard_corner_t {
    D3DXVECTOR3 position;
    D3DXVECTOR2 uv;
    std::uint32_t colour;
};

// Read-only copies of the mesh's corners and indices; false when either buffer cannot lock.
bool read_mesh(SMeshBuffers& buffers, std::vector<shard_corner_t>& corners, std::vector<std::uint16_t>& indices,
               const D3DXMATRIX* positionTransform, const D3DXMATRIX* uvTransform)
{
    void* vertex_data = nullptr;
    void* index_data = nullptr;
    CBasicVertexBuffer& vertices = buffers.vertices;
    CBasicIndexBuffer& index_buffer = buffers.indices;
    if (!vertices.buffer || !index_buffer.buffer ||
        FAILED(vertices.buffer->Lock(0, vertices.count * vertices.elementSize, &vertex_data, D3DLOCK_READONLY)))
        return false;
    if (FAILED(index_buffer.buffer->Lock(0, index_buffer.count * index_buffer.elementSize, &index_data,
                                         D3DLOCK_READONLY))) {
        vertices.buffer->Unlock();
        return false;
    }
    const auto* source = static_cast<const EffectMeshVertex*>(vertex_data);
    for (std::uint32_t k = 0; k < vertices.count; ++k) {
        shard_corner_t corner{{source[k].x, source[k].y, source[k].z}, {source[k].u, source[k].v}, source[k].diffuse};
        if (positionTransform)
            D3DXVec3TransformCoord(&corner.position, &corner.position, positionTransform);
        if (uvTransform) {
            // As a point (u, v, 0) of the plane.
            D3DXVECTOR3 uv(corner.uv.x, corner.uv.y, 0);
            D3DXVec3TransformCoord(&uv, &uv, uvTransform);
            corner.uv = {uv.x, uv.y};
        }
        corners.push_back(corner);
    }
    const auto* index_source = static_cast<const std::uint16_t*>(index_data);
    indices.assign(index_source, index_source + index_buffer.count);
    index_buffer.buffer->Unlock();
    vertices.buffer->Unlock();
    return true;
}

} // namespace

bool C3DModel::SpawnMeshShards(const char* textureName, std::int32_t group, const D3DXMATRIX* positionTransform,
                               const D3DXMATRIX* uvTransform, double lifetime, float speed)
{
    std::vector<shard_corner_t> corners;
    std::vector<std::uint16_t> indices;
    if (!buffers || !read_mesh(*buffers, corners, indices, positionTransform, uvTransform))
        return false;
    D3DXVECTOR3 mesh_centre(0, 0, 0);
    for (const shard_corner_t& corner : corners)
        mesh_centre += corner.position;
    if (!corners.empty())
        mesh_centre = mesh_centre / float(corners.size());

    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
        const shard_corner_t* triangle[3] = {&corners.at(indices[k]), &corners.at(indices[k + 1]),
                                             &corners.at(indices[k + 2])};
        const D3DXVECTOR3 centre = (triangle[0]->position + triangle[1]->position + triangle[2]->position) / 3.0f;
        const double shard_lifetime = (double(effect_unit()) * 0.6 + 0.7) * lifetime;
        const float a = shard_angle(), b = shard_angle();
        auto* shard = new CTriangle(SBillboardDesc(centre, 1.0f, 1.0f, 0, 0xFFFFFFFF, {0, 0, 1, 1}), shard_lifetime,
                                    group);
        DirectionFromAngles(&shard->axis, a, b);
        if (!register_effect_primitive(shard))
            continue;
        load_effect_texture(shard->texture, textureName);
        for (int corner = 0; corner < 3; ++corner) {
            shard->corners[corner] = triangle[corner]->position - centre;
            shard->uvOffsets[corner] = triangle[corner]->uv;
            shard->colors[corner] = triangle[corner]->colour;
        }
        D3DXVECTOR3 outward = centre - mesh_centre;
        D3DXVec3Normalize(&outward, &outward);
        shard->positionTween = {&TweenOffset3, &EaseSqrt, outward * ((effect_unit() * 0.6f + 0.7f) * speed), {}};
        shard->rotationTween = {&TweenOffset, &EaseLinear, effect_unit() * effect_turn - shard_half_turn, 0.0f};
        shard->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    }
    return true;
}
