#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/houmeizan.h"
#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/catalogue/skills/sword_skill.h"
#include "effect/catalogue/skills/veyra_skill.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CHoumeizan(const D3DXVECTOR3& position, float size)
{
    return new efEffect::CHoumeizan(position, size);
}

CEffect* game_catalogue_t::CSwordSkill(const D3DXVECTOR3& position, float facing, bool lightning_flag, float size,
                                       float height)
{
    return new efEffect::CSwordSkill(position, facing, lightning_flag, size, height);
}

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
