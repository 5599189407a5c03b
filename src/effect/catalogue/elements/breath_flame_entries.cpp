#include "effect/catalogue/elements/fire_breath.h"
#include "effect/catalogue/elements/ground_flame.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// One emitter of the streams of 216-219. The emitter works out its own running time from the two
// points, the same the handler passes; the handler's flag asks for nothing this emitter does.
CEffect* game_catalogue_t::CFireBreathInPlace(double start_time, double /*duration*/, const D3DXVECTOR3& position,
                                              const D3DXVECTOR3& target, float scale, std::uint32_t colour,
                                              bool /*flag*/)
{
    return new efEffect::CFireBreath(position, target, scale, colour, start_time);
}

CEffect* game_catalogue_t::SpawnFireBreath(const D3DXVECTOR3& origin, const D3DXVECTOR3& target, float scale,
                                           std::int32_t variant, double span)
{
    efEffect::SpawnFireBreath(origin, target, scale, variant, span);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnGroundFlame(const SEffectRequest& request, std::uint32_t colour, bool upper)
{
    return efEffect::SpawnGroundFlame(request, colour, upper);
}

} // namespace orvane::effect
