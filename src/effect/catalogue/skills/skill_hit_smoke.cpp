#include "effect/catalogue/skills/skill_hit_smoke.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/skill_hit10_spawners.h"

namespace efEffect {

void SpawnSkillHitSmoke(const D3DXVECTOR3& position, float scale)
{
    SpawnSkillHit10_181(position, scale, 0.0);
    const D3DXVECTOR3 above = position + D3DXVECTOR3(0.0f, scale / 8.0f, 0.0f);
    for (int i = 0; i < 2; ++i) {
        auto* smoke = new CSmoke(above, 1.0f, 0.0f, scale, 0x50F0F0F0u, nullptr, 0.012);
        smoke->time = 0.2;
    }
}

} // namespace efEffect
