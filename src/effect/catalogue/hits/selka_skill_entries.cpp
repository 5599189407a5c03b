#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/selka_skill.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFx_541(const D3DXVECTOR3& position, float size, bool gold)
{
    return efEffect::SpawnSelkaSkillSlash(position, size, gold);
}

CEffect* game_catalogue_t::SpawnFx_545(const D3DXVECTOR3& position, float size, bool gold)
{
    return efEffect::SpawnSelkaSkillSparks(position, size, gold);
}

CEffect* game_catalogue_t::SpawnSelkaSkill1_540(const D3DXVECTOR3& position)
{
    return efEffect::SpawnSelkaSkillHit(position);
}

} // namespace orvane::effect
