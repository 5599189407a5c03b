#include "effect/catalogue/elements/curse_rain.h"
#include "effect/catalogue/elements/debris_sprays.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnCurseRain(const D3DXVECTOR3& position, float scale)
{
    return efEffect::SpawnCurseRain(position, scale);
}

CEffect* game_catalogue_t::SpawnFx_401(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnGroundShatter(position, size);
    return nullptr;
}

// The debris spray of 404, 405 and the wind blast: size, spread, height, lifetime factor, delay.
CEffect* game_catalogue_t::SpawnFx_404(const D3DXVECTOR3& position, float value, float size, float size2,
                                       double seconds, double seconds2)
{
    efEffect::SpawnDebrisSpray(position, value, size, size2, seconds, seconds2);
    return nullptr;
}

// The rising streaks of 405: length, spread, delay.
CEffect* game_catalogue_t::SpawnFx_405(const D3DXVECTOR3& position, float value, float size, double seconds)
{
    efEffect::SpawnRisingStreaks(position, value, size, seconds);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnWindBlast(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnWindBlast(position, scale);
    return nullptr;
}

} // namespace orvane::effect
