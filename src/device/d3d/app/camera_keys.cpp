#include "device/d3d/app/camera_keys.h"

#include <cstring>

namespace orvane::d3d {

namespace {

template <class Value>
bool same_bits(const Value& a, const Value& b)
{
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

} // namespace

std::uint64_t camera_keys_t::key_of(const D3DMATRIX& view, const D3DMATRIX& projection, const D3DVIEWPORT9& viewport)
{
    for (const camera_t& camera : cameras_)
        if (camera.key != 0 && same_bits(camera.view, view) && same_bits(camera.projection, projection) &&
            same_bits(camera.viewport, viewport))
            return camera.key;
    ++last_key_;
    cameras_[next_] = {view, projection, viewport, last_key_};
    next_ = (next_ + 1) % kept;
    return last_key_;
}

} // namespace orvane::d3d
