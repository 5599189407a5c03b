#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/smoke_rise.h"
#include "effect/catalogue/skills/upper.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CUpper(const D3DXVECTOR3& position, std::uint32_t colour, float height_factor, bool sounds,
                                  std::int32_t group, float scale)
{
    return new efEffect::CUpper(position, colour, height_factor, sounds, group, scale);
}

CBillboard* game_catalogue_t::SpawnSmokeCloud_255(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime,
                                                  float size, float rise, float aspect)
{
    return efEffect::SpawnSmokeRise(position, colour, lifetime, size, rise, aspect);
}

CEffect* game_catalogue_t::SpawnUpper_41(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnUpper_41(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnUpper_42(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnUpper_42(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnUpper_45(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnUpper_45(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnUpper_460(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnUpper_460(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnUpper_712(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnUpper_712(position, scale);
    return nullptr;
}

} // namespace orvane::effect
