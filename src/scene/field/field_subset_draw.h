#pragma once
// The draw and update callbacks the material binding gives field subsets: plain (also water,
// pocket and reflecting materials), clip and see-through. Until the field's own subset drawing
// comes, each draw answers 0 and the model layer draws the subset its plain way; the see-through
// update changes nothing.
#include "scene/field/model_records.h"

namespace orvane::scene {

int DrawFieldSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
int DrawClipSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
int DrawSeeThroughSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset, void* user);
HRESULT UpdateSeeThroughSubset(CModel* model, d3d::frame_t* frame, D3DMesh* container, SModelSubset* subset,
                               void* user, double elapsed);

} // namespace orvane::scene
