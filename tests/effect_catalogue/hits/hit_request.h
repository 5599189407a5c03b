#pragma once
// The request of a hit id at a point with a scale and a facing (the first direction float).
#include "kit/catalogue_kit.h"

namespace orvane::test {

inline catalogue_start_t hit_request(std::int32_t id, const D3DXVECTOR3& position, float scale, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = position;
    request.scale = scale;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return by_request(request);
}

} // namespace orvane::test
