#include "effect/catalogue/skills/veyra_skill.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/light_pillar.h"
#include "effect/catalogue/skills/pillar_bands.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/easing.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double veyra_lifetime = 1.3;
constexpr double veyra_band_period = 0.1;
constexpr std::int32_t veyra_last_band = 9;
constexpr double veyra_rings_at = 0.01;
constexpr std::uint32_t veyra_rings_bit = 1;

std::uint32_t veyra_colour(bool bluish, std::uint32_t alpha)
{
    return alpha << 24 | (bluish ? 0x6464C8u : 0xC86432u);
}

// The glow under a pillar that waits: it fades in over the wait, holds half a second and fades.
void spawn_waiting_glow(const D3DXVECTOR3& position, float size, bool bluish, double delay)
{
    const double lifetime = delay + 1.0;
    CPrimitive* glow = hand_over("ball_02", new CPrimitive(quad_desc(position, 0.5f * size, 0.5f * size,
                                                                     veyra_colour(bluish, 0xFF)),
                                                           5, false, D3DXVECTOR3(0, 1, 0), lifetime));
    if (!glow)
        return;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, float(delay / lifetime), float((delay + 0.5) / lifetime)};
    glow->depthTest = false;
}

} // namespace

CVeyraSkill7::CVeyraSkill7(const D3DXVECTOR3& position, bool bluish, double delay, float size)
    : CCatalogueEffect(16), position(position), size(size), bluish(bluish)
{
    const light_pillar_t look{bluish ? "beam_00" : "beam_02",
                              0.25f,
                              20.0f,
                              veyra_colour(bluish, 0xA0),
                              1.2f,
                              0.25f,
                              0.0875f,
                              bluish ? nullptr : "thunder_04",
                              veyra_lifetime,
                              delay,
                              false};
    SpawnLightPillar(position, size, look);
    if (delay > 0)
        spawn_waiting_glow(position, size, bluish, delay);
    for (const char* sound : {"ef909", "ef153", "ef933", "ef931", "ef930b", "ef803"})
        play_sound(sound, delay);
}

bool CVeyraSkill7::Update(double dt)
{
    if (rings.due(veyra_rings_bit, time, veyra_rings_at))
        orvane::effect::spawn_ring_billboards(position, 2.0f * size, veyra_colour(bluish, 0x64), 4.0f * size,
                                              0x64FFFFFFu);
    for (std::uint32_t k = ticks_in_frame(time, dt, veyra_band_period); k > 0; --k) {
        SpawnPillarBand(position, size, veyra_colour(bluish, 0x78), false);
        if (++bands >= veyra_last_band)
            return false;
    }
    return true;
}

} // namespace efEffect
