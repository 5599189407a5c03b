#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/cure_bad_status.h"
#include "effect/catalogue/support/fortune.h"
#include "effect/catalogue/support/revival.h"
#include "effect/catalogue/support/sparkle_burst.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CCureBadStatus(const D3DXVECTOR3& position, std::uint32_t colour, float spread, float scale)
{
    return new efEffect::CCureBadStatus(position, colour, spread, scale);
}

CEffect* game_catalogue_t::CRevival(const D3DXVECTOR3& position, std::int32_t burst_count, float big_cross_size,
                                    bool white, float scale)
{
    return new efEffect::CRevival(position, burst_count, big_cross_size, white, scale);
}

CEffect* game_catalogue_t::SpawnCureBadStatus_27(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCureWhite(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCureBadStatus_28(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnCureShower(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFortune_713(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnFortune(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_588(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSparkleBurst(position, size);
    return nullptr;
}

} // namespace orvane::effect
