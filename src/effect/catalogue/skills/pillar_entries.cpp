#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/catalogue/skills/veyra_skill.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CVeyraSkill7(const D3DXVECTOR3& position, bool variant_flag, double delay, float size)
{
    return new efEffect::CVeyraSkill7(position, variant_flag, delay, size);
}

CEffect* game_catalogue_t::SpawnRotateAttack_182(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRotateAttack_182(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnRotateAttack_241(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRotateAttack_241(position, size);
    return nullptr;
}

} // namespace orvane::effect
