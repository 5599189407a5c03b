#pragma once
// A numbered effect as its callers ask for it: which effect, where, towards what, how large,
// which colour variant and two free parameters. The effect factory reads it and never writes it.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

// A free parameter of a request: a float for most effects, the number shown for the number
// pop-ups and a flag beside it.
union SEffectParam {
    float f;
    std::int32_t i;
};
static_assert(sizeof(SEffectParam) == 4);

struct SEffectRequest {
    // 1 to 716.
    std::int32_t id = 0;
    // Seconds handed to the effects that take a start time; negative delays the start.
    double startTime = 0.0;
    D3DXVECTOR3 position;
    // The second point of directed effects; (0, 0, 0) without one.
    D3DXVECTOR3 target;
    // The first float is the facing yaw in radians; a few effects read all three.
    D3DXVECTOR3 direction;
    float scale = 0.0f;
    std::int32_t variant = 0;
    SEffectParam param1{};
    SEffectParam param2{};
};

// The request of the positional wrappers: the id, the position and the scale, the target copied
// or (0, 0, 0) without one, every other field zero.
inline SEffectRequest effect_request_at(std::int32_t id, const D3DXVECTOR3& position, float scale,
                                        const D3DXVECTOR3* target)
{
    SEffectRequest request;
    request.id = id;
    request.position = position;
    request.scale = scale;
    if (target)
        request.target = *target;
    return request;
}
