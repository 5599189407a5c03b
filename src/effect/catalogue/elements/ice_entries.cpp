#include "effect/catalogue/elements/ice_needle.h"
#include "effect/catalogue/elements/ice_needle2.h"
#include "effect/catalogue/elements/ice_special.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// A negative count makes no needle.
CEffect* game_catalogue_t::CIceNeedle2(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, std::int32_t count,
                                       float scale)
{
    return new efEffect::CIceNeedle2(origin, direction, count < 0 ? 0u : std::uint32_t(count), scale);
}

// The ids answer their effects registered: the classes leave that to the holder.
CEffect* game_catalogue_t::SpawnIceNeedle_99(const SEffectRequest& request)
{
    efEffect::CIceNeedle* needle = efEffect::SpawnIceNeedle(request);
    needle->Register(1);
    return needle;
}

CEffect* game_catalogue_t::SpawnIceSpecial(const SEffectRequest& request)
{
    efEffect::CIceSpecial* pillar = efEffect::SpawnIceSpecial(request);
    pillar->Register(1);
    return pillar;
}

} // namespace orvane::effect
