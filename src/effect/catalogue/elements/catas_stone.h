#pragma once
// One falling stone of the meteor attacks: a private copy of a field model that turns about the
// vertical while it drops along start.y + drop · a² (a the share of its fall), fastest at the end.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_field_map.h"

namespace efEffect {

class CCatasStone : public CCatalogueEffect {
public:
    // Loads its own copy of the mesh (the map-model folder) and hides it at scale 0 until its first
    // update; its start angle is drawn here. `turn` radians are added over the whole fall.
    CCatasStone(const char* meshName, const D3DXVECTOR3& scale, const D3DXVECTOR3& position, float drop, float turn,
                double duration);

    // False once the fall is over, at once without a model, and at the first update for a duration
    // of 0 or less.
    bool Update(double dt) override;

private:
    // The model at `current`, scaled and (unless null) turned.
    void place(const D3DXVECTOR3& scaling, const D3DXQUATERNION* turned);

    EffectFieldMap holder;
    double duration;
    D3DXVECTOR3 start;
    D3DXVECTOR3 current;
    D3DXVECTOR3 scale;
    float drop;
    float startAngle;
    float angle;
    float turn;
};

} // namespace efEffect
