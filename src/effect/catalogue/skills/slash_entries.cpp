#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/skill_hit_smoke.h"
#include "effect/catalogue/skills/slash_impacts.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnFx_175(const D3DXVECTOR3& position, float size, float value, std::uint32_t argb,
                                       std::uint32_t argb2)
{
    efEffect::SpawnSlashTriple(position, argb, size, value, argb2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_609(const D3DXVECTOR3& position, float size, float value)
{
    efEffect::SpawnSlashSpiral(position, size, value);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_61(const D3DXVECTOR3& position, float value)
{
    efEffect::SpawnSkillHitSmoke(position, value);
    return nullptr;
}


} // namespace orvane::effect
