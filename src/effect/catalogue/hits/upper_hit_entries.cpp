#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/element_hits.h"
#include "effect/catalogue/hits/upper_hit.h"

#include <cstdint>

namespace orvane::effect {
namespace {

// The entries' switches and variants come as floats: anything but 0 is set, or variant 1.
bool switched_on(float value)
{
    return value != 0.0f;
}

} // namespace

CEffect* game_catalogue_t::CUpperHitEx(const D3DXVECTOR3& position, float direction_value, float scale, float rising,
                                       float variant)
{
    return new efEffect::CUpperHitEx(position, direction_value, scale, switched_on(rising),
                                     std::uint8_t(switched_on(variant)));
}

CEffect* game_catalogue_t::CUpperHitEx2(const D3DXVECTOR3& position, float scale, float variant)
{
    return new efEffect::CUpperHitEx2(position, scale, std::uint8_t(switched_on(variant)));
}

CEffect* game_catalogue_t::SpawnSmoke_130(const SEffectRequest& request)
{
    efEffect::SpawnHitBasic(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnFx_132(const SEffectRequest& request)
{
    efEffect::SpawnHitRingSparks(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_134(const SEffectRequest& request)
{
    efEffect::SpawnHitStone(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnSmoke_135(const SEffectRequest& request)
{
    efEffect::SpawnHitSmokeRow(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnLightningRun_151(const SEffectRequest& request)
{
    efEffect::SpawnHitThunder(request);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnLightningVolt_136(const SEffectRequest& request)
{
    return efEffect::SpawnHitThunderVolt(request);
}

} // namespace orvane::effect
