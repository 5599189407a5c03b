#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/drain.h"
#include "effect/catalogue/skills/rising_motes.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnDrain_155(const SEffectRequest& request)
{
    efEffect::SpawnDrain_155(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDrain_315(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size)
{
    efEffect::SpawnDrain_315(start, target, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDrain_565(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                          double delay)
{
    efEffect::SpawnDrain_565(start, target, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDrain_72(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size)
{
    efEffect::SpawnDrain_72(start, target, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDrain_81(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                         double delay)
{
    efEffect::SpawnDrain_81(start, target, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnDrain_82(const D3DXVECTOR3& start, const D3DXVECTOR3& target, float size,
                                         double delay)
{
    efEffect::SpawnDrain_82(start, target, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_314(const D3DXVECTOR3& position, float radius)
{
    efEffect::SpawnRisingMotes_314(position, radius);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_83(const D3DXVECTOR3& position, float size, std::uint32_t argb, std::int32_t n)
{
    efEffect::SpawnRisingMotes(position, argb, size, n);
    return nullptr;
}

} // namespace orvane::effect
