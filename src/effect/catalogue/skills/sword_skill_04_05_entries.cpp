#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/sword_skills_04_05.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CSwordSkill04(const D3DXVECTOR3& position, float scale)
{
    return new efEffect::CSwordSkill04(position, scale);
}

CEffect* game_catalogue_t::SpawnSwordSkill05(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnSwordSkill05(position, scale);
    return nullptr;
}

} // namespace orvane::effect
