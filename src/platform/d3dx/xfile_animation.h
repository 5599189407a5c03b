#pragma once
// The AnimationSet objects of a document as keyframed animation sets (AnimTicksPerSecond, when
// the file has it, gives their tick rate; 4800 otherwise).
#include "platform/d3dx/d3dx_animation_set.h"
#include "platform/d3dx/xfile.h"

#include <vector>

namespace orvane::platform::d3dx::xfile {

// Each set in `out` carries one reference for the caller; nothing is left in `out` on failure.
HRESULT build_animation_sets(const document_t& document, std::vector<ID3DXKeyframedAnimationSet*>& out,
                             const char*& reason);

} // namespace orvane::platform::d3dx::xfile
