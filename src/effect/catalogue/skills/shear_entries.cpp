#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/machine_gun.h"
#include "effect/catalogue/skills/shear_hit.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnConcentrate_187(const D3DXVECTOR3& position, bool big, float scale)
{
    efEffect::SpawnShearHit_187(position, big, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnExplode_186(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnShearHit_186(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnExplode_465(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnShearHit_465(position, size);
    return nullptr;
}

// Unregistered: the holder of the answer registers, keeps and deletes it.
CEffect* game_catalogue_t::SpawnMachineGun_209(const SEffectRequest& request)
{
    return efEffect::SpawnMachineGun(request);
}

} // namespace orvane::effect
