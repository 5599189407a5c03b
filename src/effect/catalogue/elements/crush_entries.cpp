#include "effect/catalogue/elements/crush.h"
#include "effect/catalogue/elements/crush_barrage.h"
#include "effect/catalogue/elements/crush_fields.h"
#include "effect/catalogue/game_catalogue.h"

namespace orvane::effect {

// Takes the model's reference once the crush is made; a constructor that throws leaves it with
// the caller.
CEffect* game_catalogue_t::CCrush(const D3DXVECTOR3& position, const D3DXVECTOR3& size, D3DObject* model)
{
    auto* crush = new efEffect::CCrush(position, size);
    crush->hold_model(model);
    return crush;
}

CEffect* game_catalogue_t::SpawnCrush_88(const D3DXVECTOR3& position)
{
    efEffect::SpawnCrush_88(position);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCrush_410(const D3DXVECTOR3& position, float scale, double delay)
{
    efEffect::SpawnCrush_410(position, scale, delay);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCrush_411(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnCrush_411(position, scale);
    return nullptr;
}

CEffect* game_catalogue_t::SpawnCrush_56(const D3DXVECTOR3& position, float scale)
{
    efEffect::SpawnCrush_56(position, scale);
    return nullptr;
}

} // namespace orvane::effect
