#pragma once
// Drawing a flying object where its world matrix puts it: its mesh unlit, and the sprite it
// carries at the matrix's origin; or a kept particle that is placed in world space already.
#include "effect/toolkit/billboard.h"

class D3DObject;

namespace efEffect {

// Where the matrix puts the model's origin.
D3DXVECTOR3 matrix_origin(const D3DXMATRIX& world);

// The object's own transform replaced by the world matrix and refreshed, drawn with lighting off.
void draw_unlit(D3DObject& model, const D3DXMATRIX& world);

// The sprite moved to the matrix's origin and drawn; without the depth test unless it is of
// group 0.
void draw_carried(CBillboard& sprite, const D3DXMATRIX& world);

// The particle (none draws nothing) with lighting off, the lighting put back afterwards, and the
// identity as the world transform (cached and on the device), which the layer's draw restores
// after its group.
void draw_kept_unlit(CBillboard* particle);

} // namespace efEffect
