#include "effect/catalogue/elements/ice_field.h"
#include "effect/catalogue/elements/lightning_grid.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// The handlers pass the size, wind factor, turn, lean, spread and delay.
CEffect* game_catalogue_t::SpawnFx_48(const D3DXVECTOR3& position, float value, float value2, std::int32_t n,
                                      std::int32_t n2, std::int32_t n3, double seconds)
{
    efEffect::SpawnIceField(position, value, value2, float(n), float(n2), float(n3), seconds);
    return nullptr;
}

// The scale and the delay.
CEffect* game_catalogue_t::SpawnFx_50(const D3DXVECTOR3& position, std::int32_t n, std::int32_t n2)
{
    efEffect::SpawnIceTower(position, float(n), double(n2));
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_51(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond)
{
    efEffect::SpawnLightningGrid_51(position, n, scale, diamond);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_53(const D3DXVECTOR3& position, std::int32_t n, float scale, bool diamond)
{
    efEffect::SpawnLightningGrid_53(position, n, scale, diamond);
    return nullptr;
}

// The scale, grid size, blue, diamond, ball factor, spacing, centre ball only and delay.
CEffect* game_catalogue_t::SpawnLightningVolt_412(const D3DXVECTOR3& position, float value, std::int32_t n,
                                                  std::int32_t n2, std::int32_t n3, float value2, std::int32_t n4,
                                                  std::int32_t n5, double seconds)
{
    efEffect::SpawnLightningGrid(position, n, value, n2 != 0, n3 != 0, value2, float(n4), n5 != 0, seconds);
    return nullptr;
}

} // namespace orvane::effect
