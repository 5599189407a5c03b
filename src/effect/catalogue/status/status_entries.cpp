#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/status/bat_status.h"

namespace orvane::effect {

// The status clouds of 492-498, 501, 502 and 582: the handlers pass lift, scale, colours and group.
CEffect* game_catalogue_t::SpawnFx_492(const D3DXVECTOR3& position, float value, float size, std::uint32_t argb,
                                       std::uint32_t argb2, std::int32_t n, float /*value2*/)
{
    efEffect::SpawnBatStatusTrail(position, argb, value, size, argb2, n);
    return nullptr;
}

// The dark cloud: its bubbles in group 2.
CEffect* game_catalogue_t::SpawnFx_499(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBatStatusTrail(position, 0x78000000, size / 3.0f, size, 0xF0000000, 2);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_500(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBatStatusTrail(position, 0xA0969632, size / 3.0f, size, 0x78969632, 5);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_503(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnBatStatusAll(position, size);
    return nullptr;
}

} // namespace orvane::effect
