#include "effect/catalogue/skills/slash_impacts.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr float slash_pi = std::numbers::pi_v<float>;
constexpr int spiral_steps = 40;
constexpr int spiral_arms = 4;

} // namespace

void SpawnSlashTriple(const D3DXVECTOR3& position, std::uint32_t colour, float scale, float angle,
                      std::uint32_t secondColour)
{
    const float phi = angle - 0.4f * slash_pi;
    const D3DXVECTOR3 d = across_the_view(std::sin(phi), std::cos(phi));
    const float h = 0.6f * scale;
    SpawnImpactBurst(position - d * h, colour, 1.1f * scale, angle, secondColour, 1.0f, true, 0.0);
    SpawnImpactBurst(position, colour, 0.8f * scale, angle, secondColour, 1.0f, true, 0.025);
    SpawnImpactBurst(position + d * h, colour, 0.6f * scale, angle, secondColour, 1.0f, true, 0.05);
}

void SpawnSlashSpiral(const D3DXVECTOR3& position, float scale, float angle)
{
    const D3DXMATRIX facing = EffectViewFacing();
    const float sense = std::cos(angle) < 0.0f ? 1.0f : -1.0f;
    for (int i = 0; i < spiral_steps; ++i) {
        const float l = float(i) / float(spiral_steps);
        const double delay = 0.1 + 0.5 * l;
        const float r = 2.0f * scale * l;
        const float sweep = slash_pi * l * sense;
        for (int j = 0; j < spiral_arms; ++j) {
            const float beta = float(j) * slash_pi / 2.0f + sweep;
            const D3DXVECTOR3 arm(std::sin(beta), std::cos(beta), 0.0f);
            D3DXVECTOR3 w;
            D3DXVec3TransformNormal(&w, &arm, &facing);
            if (CBillboard* puff =
                    SpawnSmokeBillboard(position + w * r, 0xC8C85032u, 0.3, 0.3f * scale, false, 0.0, 5.0f, 5))
                puff->age = -delay;
        }
    }
    SpawnSlashTriple(position, 0x8CC85032u, scale, angle, 0xC8C85032u);
    SpawnBallPrimitives(position, 0x8CC86432u, 0.15f, 1.1f * scale, 8, 0.6, 0.025);
    SpawnHitShards(position, 0xF0C83232u, 1.2f * scale, 12, 0.5f, 0.8, 0.025);
    for (const char* sound : {"sb020", "sb023", "ef063", "ef064"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
