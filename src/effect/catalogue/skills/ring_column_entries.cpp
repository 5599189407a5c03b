#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/skills/ring_columns.h"

namespace orvane::effect {

CEffect* game_catalogue_t::SpawnPrimitiveRing10(const D3DXVECTOR3& position, const char* texture, float size,
                                                float height)
{
    efEffect::SpawnPrimitiveRing10(position, texture, size, height);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_234(const D3DXVECTOR3& position, float radius_scale, float height, float size,
                                       double delay)
{
    efEffect::SpawnRisingSpark(position, radius_scale, height, size, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_235(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnSparkColumn_235(position, size);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_236(const D3DXVECTOR3& position, float size)
{
    efEffect::SpawnRingColumns_236(position, size);
    return nullptr;
}

} // namespace orvane::effect
