#include "effect/catalogue/elements/sweeping_lightning.h"

#include "effect/catalogue/elements/thunder_curves.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <limits>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float sweep_pi = 3.1415927f;
constexpr double sweep_seconds_per_unit = 0.02;
constexpr double fan_step_gap = 0.02;

// A fan bolt's heading: step i of four on side sigma, turned about y by theta as a rotation
// matrix applies it to a row vector.
D3DXVECTOR3 fan_heading(int i, float sigma, float theta)
{
    const float phi = float(i) * sweep_pi / 8;
    const D3DXVECTOR3 local(sigma * std::sin(phi), 0, 1.7f * std::cos(phi));
    const float c = std::cos(theta), s = std::sin(theta);
    return D3DXVECTOR3(local.x * c + local.z * s, 0, -local.x * s + local.z * c);
}

} // namespace

std::int32_t truncated_count(double value)
{
    if (!(value == value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return std::int32_t(std::trunc(std::fmin(std::fmax(value, lowest), highest)));
}

std::int32_t sweep_segment_count(float length)
{
    return truncated_count(length) / 2;
}

CLightningVolt::CLightningVolt(const D3DXVECTOR3& anchor, float width, bool registerIt, double startTime, float angle,
                               float length)
    : CCatalogueEffect(5, registerIt ? registration::self : registration::by_holder, startTime)
{
    const double lifetime = sweep_seconds_per_unit * double(length);
    const D3DXVECTOR3 end = anchor + D3DXVECTOR3(std::sin(angle), 0, std::cos(angle)) * length;

    SBillboardDesc desc = quad_desc(anchor, 0, width / 2, 0xFFFFFFFFu);
    desc.pivot = D3DXVECTOR2(-angle, 0);
    rectangle = make_hidden_rectangle(desc, lifetime, 5);
    rectangle->positionTween = {&TweenLerp3, &EaseLinear, end, {}};
    rectangle->sizeTween = {&TweenLerp2, &EaseBoltEnvelope, D3DXVECTOR2(length / 2, width / 2), {}};
    rectangle->pivotTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(angle, 0), {}};

    SpawnSweepBolts(anchor, end, width, length, 0.0);
    play_sound("ef153");
    play_sound("ef931");
}

bool CLightningVolt::Update(double dt)
{
    return age_owned_particle(rectangle, dt, updateMask);
}

void CLightningVolt::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, rectangle.get(), rect_form::double_height);
}

void SpawnSweepBolts(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float width, float length, double delay)
{
    const D3DXVECTOR3 middle = (from + to) * 0.5f;
    const double lifetime = sweep_seconds_per_unit * double(length);
    const std::int32_t segments = sweep_segment_count(length);
    for (const float boltWidth : {0.35f * width, 0.15f * width, 0.15f * width}) {
        CLightningRun* bolt =
            SpawnLightningRun("thunder_04", from, middle, to, length / 10, boltWidth, 0.9f * width, segments, lifetime);
        bolt->time = delayed_start(delay);
    }
}

void SpawnFanBolt(const char* texture, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float scale, double delay)
{
    CLightningRun* bolt = SpawnLightningRun(texture, from, (from + to) * 0.5f, to, 0.7f * scale, 0.2f * scale,
                                            0.8f * scale, truncated_count(3 * scale), 0.3);
    bolt->depthTest = false;
    bolt->time = delayed_start(delay);
}

CLightningVolt* SpawnLightningFan(const SEffectRequest& request, bool registerIt)
{
    const D3DXVECTOR3& position = request.position;
    const float s = request.scale;
    SpawnShineFlash(position, 0xC86432u, 3 * s, 0x00C83232u, 0.5, 0.0);
    const float theta = request.direction.x + sweep_pi;
    for (int i = 1; i <= 4; ++i) {
        for (const float sigma : {-1.0f, 1.0f}) {
            const float reach = 4 + 2 * effect_unit();
            const D3DXVECTOR3 end = position - fan_heading(i, sigma, theta) * reach;
            SpawnFanBolt("thunder_04", position, end, s, fan_step_gap * (i - 1));
        }
    }
    return new CLightningVolt(position, s, registerIt, request.startTime, request.direction.x, request.param1.f);
}

} // namespace efEffect
