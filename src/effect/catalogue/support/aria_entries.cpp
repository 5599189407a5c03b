#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/support/aria.h"
#include "effect/factory/request_values.h"

namespace orvane::effect {
namespace {

// Without a second value the chant lasts 1.2 s.
constexpr double aria_default_duration = 1.2;

} // namespace

CEffect* game_catalogue_t::CAria(const D3DXVECTOR3& position, float size, std::uint32_t colour1,
                                 std::uint32_t colour2, std::uint32_t colour3, double time)
{
    return new efEffect::CAria(position, colour1, colour2, colour3, time, size);
}

CEffect* game_catalogue_t::SpawnAria_649(const D3DXVECTOR3& position, float size, std::int32_t n, float value)
{
    return efEffect::SpawnAria(position, n, size, value);
}

CEffect* game_catalogue_t::SpawnFx_129(const SEffectRequest& request)
{
    const double duration = request.param2.f != 0.0f ? double(request.param2.f) : aria_default_duration;
    return efEffect::SpawnAria(request.position, truncated(request.param1.f), request.scale, duration);
}

} // namespace orvane::effect
