#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/status/ball02_trail.h"
#include "effect/catalogue/status/bat_poison.h"
#include "effect/catalogue/status/poison_bubbles.h"
#include "effect/catalogue/status/poison_strike.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CBatPoison(const D3DXVECTOR3& position, float size, float height_factor,
                                      std::uint32_t smoke_colour, std::uint32_t bubble_colour,
                                      std::int32_t particle_group)
{
    return new efEffect::CBatPoison(position, size, height_factor, smoke_colour, bubble_colour, particle_group);
}

CEffect* game_catalogue_t::SpawnBall02Trail(const D3DXVECTOR3& position, std::uint32_t colour, float size,
                                            std::int32_t group, double start_time)
{
    efEffect::SpawnBall02Trail(position, colour, size, group, start_time);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBatPoison_29(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnPoisonMarker(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnBubbles(const D3DXVECTOR3& position, std::uint32_t colour, float scale,
                                        std::int32_t count)
{
    efEffect::SpawnBubbles(position, colour, scale, count);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_30(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnPoisonBurst(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_31(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnPoisonBubbles(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_32(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnPoisonCloud(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_395(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnPoisonStrike(position, size);
    return nullptr;
}

} // namespace orvane::effect
