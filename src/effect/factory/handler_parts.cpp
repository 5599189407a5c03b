#include "effect/factory/handler_parts.h"

#include "core/effect_request.h"
#include "device/d3d/mesh/d3dobject.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"

#include <cmath>
#include <numbers>

namespace orvane::effect {

void spawn_ground_rings(const D3DXVECTOR3& position, float ring_size, float flash_size)
{
    spawn_ground_circles(position, ring_size, 0x64C86432, flash_size, 0x64FFFFFF, nullptr);
}

void spawn_ground_circles(const D3DXVECTOR3& position, float ring_size, std::uint32_t ring_colour, float flash_size,
                          std::uint32_t flash_colour, const D3DXVECTOR3* axis)
{
    spawn_late_primitive("circle_11", 0.4, position, ring_size, ring_colour, axis, 0.0);
    spawn_late_primitive("circle_11", 0.4, position, ring_size, ring_colour, axis, 0.08);
    spawn_late_primitive("circle_04", 0.4, position, flash_size, flash_colour, axis, 0.0);
}

CBillboard* spawn_late_billboard(const char* texture, double lifetime, const D3DXVECTOR3& position, float size,
                                 std::uint32_t colour, std::int32_t group, double delay)
{
    CBillboard* particle = SpawnBillboardEaseSqrt(texture, lifetime, position, size, colour, group);
    if (particle && delay != 0.0)
        particle->age = -delay;
    return particle;
}

CPrimitive* spawn_late_primitive(const char* texture, double lifetime, const D3DXVECTOR3& position, float size,
                                 std::uint32_t colour, const D3DXVECTOR3* axis, double delay)
{
    CPrimitive* particle = SpawnPrimitiveEaseSqrt(texture, lifetime, position, size, colour, axis);
    if (particle && delay != 0.0)
        particle->age = -delay;
    return particle;
}

void spawn_ring_billboards(const D3DXVECTOR3& position, float ring_size, std::uint32_t ring_colour, float flash_size,
                           std::uint32_t flash_colour)
{
    spawn_late_billboard("circle_11", 0.4, position, ring_size, ring_colour, 5, 0.0);
    spawn_late_billboard("circle_11", 0.4, position, ring_size, ring_colour, 5, 0.08);
    spawn_late_billboard("circle_04", 0.4, position, flash_size, flash_colour, 5, 0.0);
}

void spawn_charge_glow(const D3DXVECTOR3& position, float size)
{
    spawn_late_billboard("circle_04", 0.4, position, 3.8f * size, 0x50FF6446, 5, 0.0);
    spawn_late_billboard("circle_04", 0.4, position, 3.8f * size, 0x50FF6446, 5, 0.08);
    new efEffect::CConcentrate(position, 9.0f * size, 0.2f, 0x78FFFFFF, 5, 0.15, 0.005);
}

void start_late(CEffect* effect, double delay)
{
    if (effect)
        effect->time = -delay;
}

void start_late(CBillboard* particle, double delay)
{
    if (particle)
        particle->age = -delay;
}

CEffect* build_with_mesh(const char* name, CEffect* (*build)(const SEffectRequest&, D3DObject*),
                         const SEffectRequest& request)
{
    D3DObject* mesh = nullptr;
    LoadEffectXObject(mesh, name, name);
    CEffect* built = nullptr;
    try {
        built = build(request, mesh);
    } catch (...) {
        if (mesh)
            mesh->Release();
        throw;
    }
    if (!built && mesh)
        mesh->Release();
    return built;
}

void spawn_shard_burst(const SEffectRequest& request, const shard_burst_colours_t& colours)
{
    const D3DXVECTOR3& p = request.position;
    const float s = request.scale;
    catalogue().SpawnFx_175(p, s, request.param1.f, colours.burst, colours.burst_end);
    catalogue().SpawnBallPrimitives(p, colours.balls, 0.15f, 1.1f * s, 8, 0.6, 0.025);
    catalogue().SpawnHitShards(p, colours.shards, 1.2f * s, 12, 0.5f, 0.8, 0.025);
    play_sound("sb020");
    play_sound("sb023");
}

float snapped_yaw(const D3DXVECTOR3& from, const D3DXVECTOR3& to)
{
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    if (std::abs(dx) >= std::abs(dz))
        return dx >= 0 ? quarter : -quarter;
    return dz >= 0 ? 0.0f : std::numbers::pi_v<float>;
}

} // namespace orvane::effect
