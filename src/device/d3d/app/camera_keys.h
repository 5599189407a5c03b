#pragma once
// Names for cameras: a camera (view, projection and viewport) set again while it is still among
// the last ones named gets its name back, so what was worked out for it can be kept across the
// passes that go to other cameras and come back (the shadow casters' light, the water views).
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>

namespace orvane::d3d {

class camera_keys_t {
public:
    // The key of the camera; never 0, the key of no camera.
    std::uint64_t key_of(const D3DMATRIX& view, const D3DMATRIX& projection, const D3DVIEWPORT9& viewport);

    // How many cameras keep their key: a frame's cameras with the steps between them.
    static constexpr std::size_t kept = 64;

private:
    struct camera_t {
        D3DMATRIX view, projection;
        D3DVIEWPORT9 viewport;
        std::uint64_t key = 0;
    };
    std::array<camera_t, kept> cameras_{};
    std::size_t next_ = 0;
    std::uint64_t last_key_ = 0;
};

} // namespace orvane::d3d
