#include "effect/catalogue/elements/railgun.h"

#include "effect/catalogue/elements/muzzle_burst.h"
#include "effect/catalogue/elements/sweeping_lightning.h"
#include "effect/catalogue/elements/thunder_curves.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float railgun_pi = 3.1415927f;
constexpr double railgun_pulse_period = 0.05;
constexpr double railgun_volley_gap = 0.2;
constexpr float railgun_beam_length = 150.0f;

// The rings' and cylinders' axis, leaning toward x by the direction.
D3DXVECTOR3 railgun_axis(float direction)
{
    D3DXVECTOR3 axis(direction, 1, 0);
    D3DXVec3Normalize(&axis, &axis);
    return axis;
}

// Volley k: four steps 0.02 s apart, each a pair of bolts above and below, opening toward the
// side of the direction.
void railgun_volley(const SEffectRequest& request, bool blue, int k)
{
    const D3DXVECTOR3& position = request.position;
    const float s = request.scale;
    const float a = request.direction.x;
    for (int i = 1; i <= 4; ++i) {
        const float phi = float(i) * railgun_pi / 8;
        for (const float sigma : {-1.0f, 1.0f}) {
            const float reach = s * (4 + 2 * effect_unit());
            const D3DXVECTOR3 end = position + D3DXVECTOR3(a * (std::cos(phi) + 0.7f), sigma * std::sin(phi), 0) * reach;
            SpawnFanBolt(blue ? "thunder_00" : "thunder_04", position, end, s, railgun_volley_gap * k + 0.02 * (i - 1));
        }
    }
}

} // namespace

CRailgun::CRailgun(const D3DXVECTOR3& anchor, float width, bool blue, double duration, float direction, float length)
    : CCatalogueEffect(16), duration(duration), anchor(anchor), direction(direction), width(width), blue(blue)
{
    const bool toMinusX = direction < 0;
    SBillboardDesc desc = quad_desc(anchor, length, 0, 0xFFFFFFFFu);
    desc.pivot = D3DXVECTOR2(toMinusX ? 1.0f : -1.0f, 0);
    rectangle = make_hidden_rectangle(desc, duration, 5);
    rectangle->sizeTween = {&TweenLerp2, &EaseBeamEnvelope, D3DXVECTOR2(length, 0.35f * width), {}};

    if (width == 0)
        return;
    const float turn = toMinusX ? railgun_pi / 2 : -railgun_pi / 2;
    SBillboardDesc beamDesc(anchor, 0, length, turn, 0xFFFFFFFFu, {0.75f, 0, 1, 0.25f * length / width});
    beamDesc.pivot = D3DXVECTOR2(0, -1);
    CBillboard* beam = hand_over(blue ? "beam_00" : "beam_02", new CBillboard(beamDesc, duration, 5));
    if (!beam)
        return;
    beam->sizeTween = {&TweenLerp2, &EaseBeamEnvelope, D3DXVECTOR2(width / 2, length), {}};
    beam->uvTween = {&TweenOffset4, &EaseLinear, D3DXVECTOR4(0, -5, 0, -5), {}};
    beam->depthTest = false;
}

bool CRailgun::Update(double dt)
{
    if (!age_owned_particle(rectangle, dt, updateMask))
        return false;
    const double last = 0.9 * duration;
    if (time - dt < last) {
        const std::uint32_t due = ticks_in_frame(time, dt, railgun_pulse_period);
        for (std::uint32_t k = 0; k < due && tick_stamp(time, dt, railgun_pulse_period, k) <= last; ++k)
            Pulse();
    }
    return true;
}

void CRailgun::Pulse()
{
    SpawnMuzzleBurst({anchor, 0.8f * width, railgun_axis(direction), blue ? 0x78643296u : 0x78C86432u,
                      blue ? 0x64643296u : 0x64C86432u, false, false});
}

void CRailgun::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, rectangle.get(), rect_form::double_height);
}

CRailgun* SpawnRailgun(const SEffectRequest& request)
{
    const bool blue = request.param2.f != 0;
    for (const char* sound : {blue ? "ef925c" : "ef925b", blue ? "ef077d" : "ef077c", "ef048", "ef082", "ef153",
                              "ef810", "ef931"})
        play_sound(sound);
    const double time = request.param1.f;
    const float s = request.scale;
    for (int flash = 0; flash < 2; ++flash)
        SpawnShineFlash(request.position, blue ? 0x643296u : 0xC86432u, 3 * s, blue ? 0x003232C8u : 0x00C83232u,
                        1.5 * time, 0.0);
    const std::int32_t volleys = truncated_count(std::max(1.0, 0.9 * time / railgun_volley_gap));
    for (int k = 0; k < volleys; ++k)
        railgun_volley(request, blue, k);
    const D3DXVECTOR3 muzzle(request.position.x, request.position.y, request.position.z - 1);
    return new CRailgun(muzzle, s, blue, time, request.direction.x, railgun_beam_length);
}

} // namespace efEffect
