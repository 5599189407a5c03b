#include "effect/catalogue/elements/black_hole.h"
#include "effect/catalogue/elements/glow_figures.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CBlackHole(const D3DXVECTOR3& position, double start_time, float size, double duration)
{
    return new efEffect::CBlackHole(position, start_time, size, duration);
}

CEffect* game_catalogue_t::SpawnFx_128(const D3DXVECTOR3& position, float size, std::int32_t n)
{
    efEffect::SpawnGlowSphere(position, n, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_675(const D3DXVECTOR3& position, float size, std::int32_t n)
{
    efEffect::SpawnGlowHalo(position, n, size);
    return nullptr;
}

} // namespace orvane::effect
