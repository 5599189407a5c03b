#include "effect/catalogue/elements/ice_needle.h"
#include "effect/catalogue/elements/ice_special.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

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
