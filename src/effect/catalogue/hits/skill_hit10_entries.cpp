#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/skill_hit10.h"
#include "effect/catalogue/hits/skill_hit10_spawners.h"

namespace orvane::effect {

// The handler places the six hits around the point; reach and size come from the size it passes.
CEffect* game_catalogue_t::CSkillHit10InPlace(const D3DXVECTOR3& point, const D3DXVECTOR3& up, float /*length*/,
                                              float width, bool flag)
{
    return new efEffect::CSkillHit10(point, up, flag, width);
}

CEffect* game_catalogue_t::SpawnFx_224(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSkillHit10_224(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSkillHit10_181(const D3DXVECTOR3& position, float size, double delay)
{
    efEffect::SpawnSkillHit10_181(position, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSkillHit10_433(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSkillHit10_433(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_180(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSkillHitColumn_180(position, size);
    return nullptr;
}

} // namespace orvane::effect
