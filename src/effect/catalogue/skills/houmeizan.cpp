#include "effect/catalogue/skills/houmeizan.h"

#include "effect/catalogue/elements/glow_streaks.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/catalogue/skills/light_pillar.h"
#include "effect/catalogue/skills/pillar_bands.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double houmeizan_band_period = 0.08;
constexpr double houmeizan_burst_period = 0.02;
constexpr std::int32_t houmeizan_last_burst = 20;
constexpr std::uint32_t houmeizan_blue = 0x6464C8u;

} // namespace

CHoumeizan::CHoumeizan(const D3DXVECTOR3& position, float size) : CCatalogueEffect(16), position(position), size(size)
{
    const light_pillar_t look{"beam_00", 0.5f, 10.0f, 0xA0000000u | houmeizan_blue, 1.4f, 0.4f, 0.175f,
                              nullptr,   1.0,  0.0,   true};
    SpawnLightPillar(position, size, look);
    using orvane::effect::spawn_late_billboard;
    spawn_late_billboard("circle_11", 0.4, position, 30.0f, 0x64000000u | houmeizan_blue, 5, 0.0);
    spawn_late_billboard("circle_11", 0.4, position, 30.0f, 0x64000000u | houmeizan_blue, 5, 0.05);
    spawn_late_billboard("circle_04", 0.4, position, 60.0f, 0x64FFFFFFu, 5, 0.0);
    for (const char* sound : {"ef077", "ef078b", "ef153", "ef933", "ef931", "ef930", "ef803"})
        play_sound(sound);
}

bool CHoumeizan::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, houmeizan_band_period); k > 0; --k)
        LayBandAndDisc();
    std::uint32_t bursting = ticks_in_frame(time, dt, houmeizan_burst_period);
    if (bursting == 0)
        return true;
    const D3DXMATRIX toCamera = up_turned_onto(GetEffectView().forward);
    for (; bursting > 0; --bursting) {
        ThrowBurst(toCamera);
        if (++bursts >= houmeizan_last_burst)
            return false;
    }
    return true;
}

void CHoumeizan::LayBandAndDisc() const
{
    const float band = 1.5f * size;
    SpawnPillarBand(position, band, 0x78000000u | houmeizan_blue, true);
    const float disc = 0.411f * band;
    CPrimitive* ground = hand_over("circle_19", new CPrimitive(quad_desc(position, disc, disc, 0x64000000u | houmeizan_blue),
                                                               5, false, D3DXVECTOR3(0, 1, 0), 0.4));
    if (ground)
        ground->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(1.37f * band, 1.37f * band), {}};
}

// A thin and a thick bolt out in the plane facing the camera, and six balls out along the same
// direction left in the horizontal plane.
void CHoumeizan::ThrowBurst(const D3DXMATRIX& toCamera) const
{
    const float reach = 40.0f + 20.0f * effect_unit();
    const float theta = effect_unit() * effect_turn;
    const D3DXVECTOR3 level(reach * std::cos(theta), 0.0f, reach * std::sin(theta));
    D3DXVECTOR3 out;
    D3DXVec3TransformNormal(&out, &level, &toCamera);
    for (const float thickness : {1.0f, 3.0f}) {
        const float width = (0.1f + 0.05f * effect_unit()) * thickness * size;
        auto* bolt = new ::CLightningVolt(position, position + out * 0.5f, position + out, width, 0.7, 0.0f, 0);
        bolt->taperEnds = true;
        bolt->depthTest = false;
    }
    for (int j = 0; j < 6; ++j) {
        const float factor = j % 2 == 0 ? 0.5f : 1.0f;
        const float ball = (0.8f + 0.8f * effect_unit()) * size * factor;
        const D3DXVECTOR3 target = position + level * (0.6f + 0.3f * effect_unit());
        const std::uint32_t colour = j < 2 ? 0xFF643296u : 0xFF000000u | houmeizan_blue;
        if (CBillboard* spark = SpawnFlickerStreak(position, target, colour, ball, 0.7))
            spark->depthTest = false;
    }
}

} // namespace efEffect
