#pragma once
// The sign of an encounter: a steady aura of bluish smoke rings at four heights around a unit,
// for as long as a holder keeps it.
#include "effect/catalogue/marks/floor_mark.h"

namespace efEffect {

class CEncount : public CFloorMark {
public:
    CEncount(const D3DXVECTOR3& position, float size, std::int32_t intensity);

    bool Update(double dt) override;
};

} // namespace efEffect
