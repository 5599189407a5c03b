#include "interface/actors/actor/erase_puff.h"

#include "core/layer3d_ports.h"
#include "device/sound/sound_cache.h"
#include "foundation/runtime/random.h"

#include <utility>

namespace orvane::Interface {

namespace {

// Equal bounds draw nothing.
float offset_between(float a, float b)
{
    if (a > b)
        std::swap(a, b);
    return a == b ? a : random_range(effect_random(), a, b);
}

void puff_row(const D3DXVECTOR3& base, float size, float rise, float nearer)
{
    const float low = size * -5.0f * 0.2f;
    const float high = size * 5.0f * 0.2f;
    for (int puff = 0; puff < 4; ++puff) {
        const float dy = offset_between(low, high);
        const float dx = offset_between(low, high);
        core::effect_port().spawn_smoke_puff({base.x + dx, base.y + rise + dy, base.z - nearer}, size * 10.0f);
    }
}

} // namespace

void play_erase_puff(const D3DXVECTOR3& base, std::int32_t size)
{
    const float s = float(size);
    const core::effect_overlay_scope_t overlay(true);
    puff_row(base, s, s, 3.3f);
    puff_row(base, s, 2.0f * s, 6.65f);
    play_sound_by_name(erase_sound, 1.0f);
}

} // namespace orvane::Interface
