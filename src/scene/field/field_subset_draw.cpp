#include "scene/field/field_subset_draw.h"

namespace orvane::scene {

int DrawFieldSubset(CModel*, d3d::frame_t*, D3DMesh*, SModelSubset*, void*) { return 0; }

int DrawClipSubset(CModel*, d3d::frame_t*, D3DMesh*, SModelSubset*, void*) { return 0; }

int DrawSeeThroughSubset(CModel*, d3d::frame_t*, D3DMesh*, SModelSubset*, void*) { return 0; }

HRESULT UpdateSeeThroughSubset(CModel*, d3d::frame_t*, D3DMesh*, SModelSubset*, void*, double) { return S_OK; }

} // namespace orvane::scene
