#include "effect/catalogue/projectiles/spear_aim.h"

#include "effect/toolkit/effect_draws.h"

namespace efEffect {

D3DXVECTOR3 spear_heading(const D3DXVECTOR3& from, const D3DXVECTOR3& to)
{
    const D3DXVECTOR3 along = to - from;
    if (!(D3DXVec3LengthSq(&along) > 0.0f))
        return {0.0f, 0.0f, 1.0f};
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &along);
    return unit;
}

D3DXVECTOR3 level_spear_heading(const D3DXVECTOR3& from, const D3DXVECTOR3& to)
{
    return spear_heading(D3DXVECTOR3(from.x, 0.0f, from.z), D3DXVECTOR3(to.x, 0.0f, to.z));
}

D3DXVECTOR3 spear_hang_point(const D3DXVECTOR3& thrower, const D3DXVECTOR3& target)
{
    const D3DXVECTOR3 away = level_spear_heading(thrower, target);
    return thrower - away * 5.75f + D3DXVECTOR3(0.0f, 4.5f + 2.0f * effect_unit(), 0.0f);
}

} // namespace efEffect
