#include "effect/catalogue/projectiles/flight_draw.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/mesh/d3dobject.h"
#include "effect/registry/state_guards.h"

namespace efEffect {

D3DXVECTOR3 matrix_origin(const D3DXMATRIX& world)
{
    return {world._41, world._42, world._43};
}

void draw_unlit(D3DObject& model, const D3DXMATRIX& world)
{
    model.world = world;
    model.flags |= D3DObject::recompute_frames;
    model.UpdateTransform(0.0);
    D3DStateGuard lighting(D3DRS_LIGHTING, FALSE);
    model.Render();
}

void draw_carried(CBillboard& sprite, const D3DXMATRIX& world)
{
    sprite.current.position = matrix_origin(world);
    if (sprite.group == 0) {
        sprite.Draw();
        return;
    }
    D3DStateGuard depth(D3DRS_ZENABLE, FALSE);
    sprite.Draw();
}

void draw_kept_unlit(CBillboard* particle)
{
    D3DStateGuard lighting(D3DRS_LIGHTING, FALSE);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    if (particle)
        particle->Draw();
}

} // namespace efEffect
