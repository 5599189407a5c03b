// What the benchmarks of whole catalogue effects on the null device share: the textures they name
// in the texture cache, the view they look from, the live particle count, and one frame timed as
// the dungeon's 3D pass has it.
#pragma once

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/files/path_table.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace orvane::bench {

// Every texture an effect's particles name, cached under the path the catalogue resolves it to, as
// the game's constructors preload them; the effects are cleared before the textures go.
class cached_effect_textures_t {
public:
    cached_effect_textures_t(std::initializer_list<const char*> names) : wanted_(names.size())
    {
        for (const char* name : names) {
            const char* path = resolve_resource_path(data_path_table, effect_path::texture, name);
            D3DTexture* texture = nullptr;
            if (!path || FAILED(D3D_CreateTexture(&texture, 16, 16, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
                return;
            texture->path = path;
            textures_.push_back(texture);
        }
    }
    ~cached_effect_textures_t()
    {
        ClearEffects();
        for (D3DTexture* texture : textures_)
            texture->Release();
    }
    bool ready() const { return textures_.size() == wanted_; }

private:
    std::size_t wanted_;
    std::vector<D3DTexture*> textures_;
};

// The 1280 x 720 view from `eye` toward the origin, and the effect view taken from it.
inline void look_at_the_origin_from(const D3DXVECTOR3& eye)
{
    const D3DVIEWPORT9 full{0, 0, 1280, 720, 0, 1};
    D3D_SetViewport(&full);
    D3D_SetPerspective(std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1.0f, 1000.0f);
    D3D_SetCamera(eye, D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0));
    RefreshEffectView();
}

inline int live_particles()
{
    int count = 0;
    for (const CVertexMgr* batch : VertexMgrTable)
        if (batch)
            count += int(std::count_if(batch->particles.begin(), batch->particles.end(),
                                       [](const CBillboard* p) { return p != nullptr; }));
    return count;
}

// The seconds of one frame: the effects' update by `step`, then the first `groups` groups drawn.
inline double timed_effect_frame(double step, std::int32_t groups)
{
    const auto start = std::chrono::steady_clock::now();
    UpdateEffects(step);
    for (std::int32_t group = 0; group < groups; ++group)
        DrawEffectLayer(group, -1);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace orvane::bench
