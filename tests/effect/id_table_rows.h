#pragma once
// The rows of the id table test, written out by hand from the effect table: per id the request's
// changes to the standard one, the catalogue calls in order with their values, the sounds with
// their delays and volumes, the engine's own parts it builds, and the entry whose effect it
// answers.
#include "core/effect_request.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvane::test {

using strings = std::vector<std::string>;

struct row_t {
    std::int32_t id;
    // Changes to the standard request.
    std::function<void(SEffectRequest&)> adjust;
    strings calls;
    strings sounds;
    strings parts;
    // The entry whose effect the id answers; null: it answers null.
    const char* result;
};

// The standard request: position (1, 2, 3), target (5, 2, 7), scale 3, first parameter 1.5,
// everything else zero. The row files write its position and target as P and T.

inline const auto keep = [](SEffectRequest&) {};
inline auto with_scale(float scale)
{
    return [scale](SEffectRequest& r) { r.scale = scale; };
}
inline auto with_variant(std::int32_t variant)
{
    return [variant](SEffectRequest& r) { r.variant = variant; };
}
inline auto with_param1(float value)
{
    return [value](SEffectRequest& r) { r.param1.f = value; };
}
inline auto with_param2(float value)
{
    return [value](SEffectRequest& r) { r.param2.f = value; };
}
inline auto with_facing(float yaw)
{
    return [yaw](SEffectRequest& r) { r.direction.x = yaw; };
}
inline auto with_start(double time)
{
    return [time](SEffectRequest& r) { r.startTime = time; };
}
inline auto with_target(D3DXVECTOR3 target)
{
    return [target](SEffectRequest& r) { r.target = target; };
}

// The rows of ids 1 to 358 and their blocks after them.
const std::vector<row_t>& rows_1_358();
const std::vector<row_t>& rows_359_479();
const std::vector<row_t>& rows_480_600();
const std::vector<row_t>& rows_601_716();

} // namespace orvane::test
