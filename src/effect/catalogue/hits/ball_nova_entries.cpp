#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/ball_novas.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnBallNova(const D3DXVECTOR3& position, float width, float height, double lifetime,
                                         double start_time, bool depth_test)
{
    efEffect::SpawnBallNova(position, width, height, lifetime, start_time, depth_test);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_456(const D3DXVECTOR3& position, float size, std::int32_t n, double delay)
{
    efEffect::SpawnBallNovaDiamond(position, n, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_708(const D3DXVECTOR3& position, float size, double delay)
{
    efEffect::SpawnBallNovaSquare(position, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnRotateHit_55(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnNovaStrike(position, size);
    return nullptr;
}

} // namespace orvane::effect
