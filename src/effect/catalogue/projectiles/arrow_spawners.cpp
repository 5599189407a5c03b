#include "effect/catalogue/projectiles/arrow_spawners.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/arrow.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

struct shot_t {
    float width;
    float sparks;
    std::int32_t level;
    // Half sizes of the "hit1" flashes, the "circle_11" pair and the "circle_04" ring.
    float flash;
    float ring;
    float wideRing;
};

constexpr shot_t shots[] = {{0.7f, 0, 1, 4, 10, 20}, {0.7f, 4, 2, 6, 15, 30}, {2.1f, 6, 3, 8, 20, 40}};

struct arc_t {
    float width;
    float sparks;
    std::int32_t level;
};

constexpr arc_t arcs[] = {{0.2f, 0, 1}, {0.3f, 0, 2}, {0.4f, 3, 3}};

void spawn_muzzle(const D3DXVECTOR3& start, const D3DXVECTOR3& target, bool blue, const shot_t& shot)
{
    const std::uint32_t colour = blue ? 0x646464C8 : 0x64C86432;
    for (int i = 0; i < 4; ++i) {
        const float rotation = effect_turn * effect_unit();
        CBillboard* flash = hand_over("hit1", new CBillboard(SBillboardDesc(start, 0, 0, rotation, colour, {0, 0, 1, 1}),
                                                            0.2, 5));
        if (!flash)
            continue;
        flash->sizeTween = {&TweenLerp2, &EaseSqrt, {shot.flash, shot.flash}, {}};
        flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        flash->depthTest = false;
    }
    D3DXVECTOR3 facing = target - start;
    D3DXVec3Normalize(&facing, &facing);
    SpawnRingFlashPrimitives(start, shot.ring, colour, shot.wideRing, &facing);
}

CArrow* spawn_shot(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime,
                   const shot_t& shot)
{
    auto* arrow = new CArrow(start, (start + target) * 0.5f, target, size, shot.width * size, shot.sparks * size,
                             shot.level, 0, blue, flightTime);
    spawn_muzzle(start, target, blue, shot);
    return arrow;
}

CArrow* spawn_arc(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size, double flightTime,
                  const arc_t& arc)
{
    const D3DXVECTOR3 apex = (start + target) * 0.5f + D3DXVECTOR3(0, lift, 0);
    return new CArrow(start, apex, target, size, arc.width * size, arc.sparks * size, 0, arc.level, false,
                      flightTime);
}

} // namespace

CArrow* SpawnArrowShot1(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime)
{
    return spawn_shot(start, target, size, blue, flightTime, shots[0]);
}

CArrow* SpawnArrowShot2(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime)
{
    return spawn_shot(start, target, size, blue, flightTime, shots[1]);
}

CArrow* SpawnArrowShot3(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size, bool blue, double flightTime)
{
    return spawn_shot(start, target, size, blue, flightTime, shots[2]);
}

CArrow* SpawnArrowArc1(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size, double flightTime)
{
    return spawn_arc(start, target, lift, size, flightTime, arcs[0]);
}

CArrow* SpawnArrowArc2(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size, double flightTime)
{
    return spawn_arc(start, target, lift, size, flightTime, arcs[1]);
}

CArrow* SpawnArrowArc3(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float lift, float size, double flightTime)
{
    return spawn_arc(start, target, lift, size, flightTime, arcs[2]);
}

} // namespace efEffect
