#include "effect/catalogue/elements/catas_stone.h"

#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "platform/d3dx/d3dx_quaternion.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

namespace efEffect {

CCatasStone::CCatasStone(const char* meshName, const D3DXVECTOR3& scale, const D3DXVECTOR3& position, float drop,
                         float turn, double duration)
    : CCatalogueEffect(16),
      duration(duration),
      start(position),
      current(position),
      scale(scale),
      drop(drop),
      startAngle(effect_turn * effect_unit()),
      angle(startAngle),
      turn(turn)
{
    // Every stone turns on its own, so none shares another's model.
    if (LoadEffectFieldMap(holder, meshName, effect_path::map_model, true) && holder.map->model)
        place(D3DXVECTOR3(0, 0, 0), nullptr);
}

bool CCatasStone::Update(double /*dt*/)
{
    if (!holder.map || !holder.map->model)
        return false;
    // A fall of no length (or not a number) is over at once instead of dividing by it.
    const float a = duration > 0.0 ? float(time / duration) : 1.0f;
    if (a >= 1.0f)
        return false;
    angle = startAngle + a * turn;
    current = D3DXVECTOR3(start.x, start.y + drop * a * a, start.z);
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXQUATERNION q;
    D3DXQuaternionRotationAxis(&q, &up, angle);
    place(scale, &q);
    return true;
}

void CCatasStone::place(const D3DXVECTOR3& scaling, const D3DXQUATERNION* turned)
{
    D3DXMATRIX world;
    D3DXMatrixTransformation(&world, nullptr, nullptr, &scaling, nullptr, turned, &current);
    holder.map->model->SetMatrix(world);
}

} // namespace efEffect
