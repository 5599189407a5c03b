#include "effect/catalogue/elements/planet_thunder.h"
#include "effect/catalogue/elements/railgun.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/elements/thunder_beam.h"
#include "effect/catalogue/elements/thunder_strikes.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// Left for the holder to register, as the id answers it.
CEffect* game_catalogue_t::CPlanetThunderSparkInPlace(double start_time, CBillboard* billboard,
                                                      const D3DXVECTOR3& point)
{
    return new efEffect::CPlanetThunderSpark(start_time, billboard, point);
}

CEffect* game_catalogue_t::CThunder(const D3DXVECTOR3& anchor, float strike_height, float width_scale, float ring_scale)
{
    return new efEffect::CThunder(anchor, strike_height, width_scale, ring_scale);
}

CEffect* game_catalogue_t::CThunderBeam(const D3DXVECTOR3& centre, float phase, bool blue, bool plain_bolts,
                                        double duration, float width, float radius)
{
    return new efEffect::CThunderBeam(centre, phase, blue, plain_bolts, duration, width, radius);
}

CEffect* game_catalogue_t::CThunderVolt(const D3DXVECTOR3& anchor, bool blue, double delay, double start_time,
                                        float scale)
{
    return new efEffect::CThunderVolt(anchor, blue, delay, start_time, scale);
}

// The value is the fan's register flag (0 for the id); the id answers the sweep registered.
CEffect* game_catalogue_t::SpawnLightningRun_103(const SEffectRequest& request, float value)
{
    efEffect::CLightningVolt* sweep = efEffect::SpawnLightningFan(request, value != 0);
    sweep->Register(1);
    return sweep;
}

CEffect* game_catalogue_t::SpawnRailgun_104(const SEffectRequest& request)
{
    return efEffect::SpawnRailgun(request);
}

CEffect* game_catalogue_t::SpawnThunderBall_488(const D3DXVECTOR3& position, float value)
{
    efEffect::SpawnThunderBallBurst(position, value);
    return nullptr;
}

} // namespace orvane::effect
