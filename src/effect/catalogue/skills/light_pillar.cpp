#include "effect/catalogue/skills/light_pillar.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/snap_hold_fade.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {
namespace {

constexpr float pillar_height = 40.0f;
const D3DXVECTOR3 pillar_up(0, 1, 0);

void spawn_beam(const D3DXVECTOR3& position, float size, const light_pillar_t& look)
{
    const float edge = look.beamEdge / (size == 0.0f ? 1.0f : size);
    SBillboardDesc desc(position, 0, pillar_height, 0, 0xA0FFFFFFu, {0.25f, 0, 0.5f, edge});
    desc.pivot = D3DXVECTOR2(0, 1);
    CPrimitive* beam = hand_over(look.beamTexture, new CPrimitive(desc, 5, true, pillar_up, look.lifetime));
    if (!beam)
        return;
    beam->faceCamera = true;
    beam->sizeTween = {&TweenLerp2, &EaseSnapHoldFade, D3DXVECTOR2(look.beamWidth * size, pillar_height), {}};
    beam->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(0, -5, 0, -5), {}};
    beam->age = delayed_start(look.delay);
    beam->depthTest = look.depthTest;
}

void spawn_glows(const D3DXVECTOR3& position, float size, const light_pillar_t& look)
{
    float glow = size;
    for (int k = 0; k < 3; ++k, glow *= look.glowGrowth) {
        CPrimitive* ground =
            hand_over("ball_02", new CPrimitive(quad_desc(position, 0, 0, look.glowColour), 5, false, pillar_up,
                                                look.lifetime));
        if (!ground)
            continue;
        ground->sizeTween = {&TweenLerp2, &EaseSnapHoldFade, D3DXVECTOR2(glow, glow), {}};
        ground->age = delayed_start(look.delay);
        ground->depthTest = look.depthTest;
    }
}

void spawn_bolts(const D3DXVECTOR3& position, float size, const light_pillar_t& look)
{
    const float o = look.boltOffset * size;
    const D3DXVECTOR3 top(0, pillar_height, 0);
    for (const D3DXVECTOR3& offset : {D3DXVECTOR3(o, 0, 0), D3DXVECTOR3(-o, 0, 0), D3DXVECTOR3(0, 0, o),
                                      D3DXVECTOR3(0, 0, -o)}) {
        const D3DXVECTOR3 foot = position + offset;
        auto* bolt = new ::CLightningVolt(foot + top, foot + top * 0.5f, foot, look.boltWidth * size, look.lifetime,
                                          0.0f, 0);
        bolt->taperEnds = true;
        bolt->time = delayed_start(look.delay);
        bolt->depthTest = look.depthTest;
        if (look.boltTexture)
            load_effect_texture(bolt->texture, look.boltTexture);
    }
}

} // namespace

void SpawnLightPillar(const D3DXVECTOR3& position, float size, const light_pillar_t& look)
{
    SpawnLightBeam(position, size, look);
    spawn_bolts(position, size, look);
}

void SpawnLightBeam(const D3DXVECTOR3& position, float size, const light_pillar_t& look)
{
    spawn_beam(position, size, look);
    spawn_glows(position, size, look);
}

} // namespace efEffect
