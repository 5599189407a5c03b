#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/projectiles/arrow.h"
#include "effect/catalogue/projectiles/arrow_sparks.h"
#include "effect/catalogue/projectiles/arrow_spawners.h"

namespace orvane::effect {

CEffect* game_catalogue_t::CArrow(const D3DXVECTOR3& start, const D3DXVECTOR3& apex, const D3DXVECTOR3& target,
                                  float size, float width, float k, std::int32_t n, std::int32_t m, bool blue,
                                  double time)
{
    return new efEffect::CArrow(start, apex, target, size, width, k, n, m, blue, time);
}

// The shots take the blue form when n is not 0.
CEffect* game_catalogue_t::SpawnArrow_69(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size,
                                         std::int32_t n, double seconds)
{
    return efEffect::SpawnArrowShot1(position, target, size, n != 0, seconds);
}

CEffect* game_catalogue_t::SpawnArrow_70(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size,
                                         std::int32_t n, double seconds)
{
    return efEffect::SpawnArrowShot2(position, target, size, n != 0, seconds);
}

CEffect* game_catalogue_t::SpawnArrow_71(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float size,
                                         std::int32_t n, double seconds)
{
    return efEffect::SpawnArrowShot3(position, target, size, n != 0, seconds);
}

// The arcs are lifted by `value`; the fifth value is read by none of them.
CEffect* game_catalogue_t::SpawnArrow_74(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float value,
                                         float size, float, double seconds)
{
    return efEffect::SpawnArrowArc1(position, target, value, size, seconds);
}

CEffect* game_catalogue_t::SpawnArrow_75(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float value,
                                         float size, float, double seconds)
{
    return efEffect::SpawnArrowArc2(position, target, value, size, seconds);
}

CEffect* game_catalogue_t::SpawnArrow_76(const D3DXVECTOR3& position, const D3DXVECTOR3& target, float value,
                                         float size, std::int32_t, double seconds)
{
    return efEffect::SpawnArrowArc3(position, target, value, size, seconds);
}

CEffect* game_catalogue_t::SpawnImpactSparkle(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    efEffect::SpawnImpactSparkle(position, colour, size);
    return nullptr;
}

} // namespace orvane::effect
