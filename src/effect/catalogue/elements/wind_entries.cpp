#include "effect/catalogue/elements/move_tornado.h"
#include "effect/catalogue/elements/tornado.h"
#include "effect/catalogue/elements/wind_sonic.h"
#include "effect/catalogue/elements/wind_streaks.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CMoveTornado(const D3DXVECTOR3& position, float travel_factor, float size, double speed,
                                        double start_time)
{
    return new efEffect::CMoveTornado(position, travel_factor, size, speed, start_time);
}

CEffect* game_catalogue_t::CTornado(const D3DXVECTOR3& position, float radius, float height)
{
    return new efEffect::CTornado(position, radius, height);
}

CEffect* game_catalogue_t::SpawnFx_35(const D3DXVECTOR3& base, float scale, float height, double delay)
{
    efEffect::SpawnWhirlwind(base, scale, height, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnWindSonic_57(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnWindSonic(position, size);
}

CEffect* game_catalogue_t::SpawnWindSonic_58(const D3DXVECTOR3& position, float size)
{
    return efEffect::SpawnWindSonicSwirl(position, size);
}

CBillboard* game_catalogue_t::SpawnWindSwirl(const D3DXVECTOR3& position, std::uint32_t colour, double lifetime,
                                             float start_size, float end_size, float particle_group)
{
    return efEffect::SpawnWindSwirl(position, colour, lifetime, start_size, end_size, std::int32_t(particle_group));
}

} // namespace orvane::effect
