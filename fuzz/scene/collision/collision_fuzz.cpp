// Collision meshes as the walk reads them: an X file built into a walkable surface, a body placed
// on it and walked in a few directions. A damaged file or mesh is refused; nothing may read
// outside the tables, hang or leak.
#include "platform/sys/debug_output.h"
#include "scene/collision/collision.h"
#include "scene/collision/collision_walk.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::scene;
    orvane::platform::sys::set_debug_output_enabled(false);
    CCollision* collision = nullptr;
    if (FAILED(load_collision_from_x(&collision, data, static_cast<std::uint32_t>(size), "fuzz"))) {
        if (collision || !collision_registry().empty())
            std::abort();
        return 0;
    }
    SWalkState body(D3DXVECTOR3(0.5f, 1.0f, 0.5f), 0.1f, 4.0f);
    const D3DXVECTOR3 start = body.position;
    if (collision->Place(&body, &start) >= 0) {
        const D3DXVECTOR3 moves[] = {{0.3f, 0, 0}, {0, 0, -0.7f}, {-1.1f, 0, 0.4f}, {0, 0, 0}};
        for (const D3DXVECTOR3& move : moves)
            collision->Move(&body, &move);
    }
    collision->Release();
    if (!collision_registry().empty() || current_collision())
        std::abort();
    return 0;
}
