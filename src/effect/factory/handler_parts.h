#pragma once
// Pieces several numbered effects build alike.
#include "effect/toolkit/billboard_kinds.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <limits>

class CEffect;
class D3DObject;
struct SEffectRequest;

namespace orvane::effect {

// The sword flash's "no stroke" angle and facing.
inline constexpr float no_stroke = std::numeric_limits<float>::max();

// Two orange "circle_11" rings lying on the ground (the second 0.08 s late) and a white
// "circle_04" flash, 0.4 s each.
void spawn_ground_rings(const D3DXVECTOR3& position, float ring_size, float flash_size);
// The same rings and flash in the colours given, stood facing along the axis (none: lying flat).
void spawn_ground_circles(const D3DXVECTOR3& position, float ring_size, std::uint32_t ring_colour, float flash_size,
                          std::uint32_t flash_colour, const D3DXVECTOR3* axis);

// The eased particles of SpawnBillboardEaseSqrt and SpawnPrimitiveEaseSqrt started `delay`
// seconds late (null when their group has no batch).
CBillboard* spawn_late_billboard(const char* texture, double lifetime, const D3DXVECTOR3& position, float size,
                                 std::uint32_t colour, std::int32_t group, double delay);
CPrimitive* spawn_late_primitive(const char* texture, double lifetime, const D3DXVECTOR3& position, float size,
                                 std::uint32_t colour, const D3DXVECTOR3* axis, double delay);

// Two "circle_11" billboards (the second 0.08 s late) and a "circle_04" flash, 0.4 s each, in
// group 5.
void spawn_ring_billboards(const D3DXVECTOR3& position, float ring_size, std::uint32_t ring_colour, float flash_size,
                           std::uint32_t flash_colour);

// The glow of a charge: two red "circle_04" flashes (the second 0.08 s late) and white rays
// converging from 9 x size.
void spawn_charge_glow(const D3DXVECTOR3& position, float size);

// An effect the catalogue answered starts `delay` seconds late (nothing for null).
void start_late(CEffect* effect, double delay);
// A particle the catalogue answered starts `delay` seconds late, through its age (nothing for null).
void start_late(CBillboard* particle, double delay);

// The mesh loaded under `name` goes to the object the build makes; it goes back when no object
// took it (a null answer or an exception).
CEffect* build_with_mesh(const char* name, CEffect* (*build)(const SEffectRequest&, D3DObject*),
                         const SEffectRequest& request);

// A coloured burst with its balls and shards (ids 176, 451, 452, 607, 608).
struct shard_burst_colours_t {
    std::uint32_t burst, burst_end, balls, shards;
};
void spawn_shard_burst(const SEffectRequest& request, const shard_burst_colours_t& colours);

// The facing of a talisman thrown from the position at the target: the axis nearest the throw,
// +-pi/2 along x (ties included), else 0 or pi along z.
float snapped_yaw(const D3DXVECTOR3& from, const D3DXVECTOR3& to);

} // namespace orvane::effect
