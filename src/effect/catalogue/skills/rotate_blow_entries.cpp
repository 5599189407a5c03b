#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/rotate_blow.h"
#include "effect/catalogue/skills/skill_hit1.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CSkillHit1(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CSkillHit1(position, scale);
}

CEffect* game_catalogue_t::SpawnRotateBlow_205(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRotateBlow(position, size);
    return nullptr;
}

} // namespace orvane::effect
