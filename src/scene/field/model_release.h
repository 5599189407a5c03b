#pragma once
// Letting go of the model layer's records on a mesh hierarchy.
#include "device/d3d/mesh/d3dobject.h"

namespace orvane::scene {

// Each container below the frame loses one user; the last one frees its subset records.
void release_frame_records(d3d::frame_t* frame);
// The release callback models install on the mesh objects they prepared.
void release_model_records(D3DObject* object, DWORD user);

} // namespace orvane::scene
