#pragma once
// The field object of the effect test: stage 13 is its outline overlay's, drawn blended and
// without fog.
#include "scene/objects/field_object.h"

namespace pellis {

class CEffFieldObj : public CFieldObj {
public:
    int IsRenderEnabled(int stage, std::uint32_t pass_id, orvane::core::field_map_t* map) override;
};

} // namespace pellis
