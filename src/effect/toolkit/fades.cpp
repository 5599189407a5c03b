#include "effect/toolkit/fades.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/registry/state_guards.h"
#include "scene/field/field_brightness.h"

#include <algorithm>
#include <utility>

namespace efEffect {

namespace {

constexpr std::int32_t screen_fade_group = 8;
constexpr std::int32_t field_fade_group = 16;

} // namespace

CScreenFade::CScreenFade(double lifetime, double fadeIn, double fadeOut, std::uint32_t colour)
    : CSpawnedEffect(screen_fade_group),
      lifetime(lifetime),
      colour(colour),
      alpha(colour >> 24),
      alphaTween{&TweenEnvelope, &EaseLinear, float(fadeIn), float(fadeOut)}
{
}

bool CScreenFade::Update(double /*dt*/)
{
    return lifetime > time;
}

std::uint32_t CScreenFade::CurrentColour() const
{
    float envelope = 0;
    EvaluateTween(alphaTween, envelope, 1.0f, time, lifetime);
    // Limited so that a time outside the lifetime (a delayed start) never converts a negative.
    const auto faded = std::uint32_t(float(alpha) * std::clamp(envelope, 0.0f, 1.0f));
    return (colour & 0x00FFFFFFu) | faded << 24;
}

bool CScreenFade::Draw()
{
    D3DTextureStageStateGuard colour_op(D3DTSS_COLOROP, D3DTOP_MODULATE);
    D3DStateGuard source(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    D3DStateGuard destination(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    D3DStateGuard depth(D3DRS_ZENABLE, 0);
    D3DStateGuard depth_write(D3DRS_ZWRITEENABLE, 0);
    D3D_ColorFill(static_cast<const float*>(nullptr), CurrentColour());
    return true;
}

CFieldFade::CFieldFade(double duration, float targetValue, double delay)
    : CSpawnedEffect(field_fade_group),
      duration(duration),
      delay(delay),
      targetValue(targetValue)
{
}

bool CFieldFade::Update(double /*dt*/)
{
    if (delay > time)
        return true;
    float& brightness = orvane::scene::field_brightness();
    if (!std::exchange(begun_, true))
        startValue = brightness;
    if (duration == 0) {
        brightness = targetValue;
        return false;
    }
    const auto progress = float(std::min(1.0, (time - delay) / duration));
    brightness = startValue + (targetValue - startValue) * progress;
    return progress < 1.0f;
}

CScreenFade* SpawnScreenFade(double lifetime, double fadeIn, double fadeOut, std::uint32_t colour)
{
    return new CScreenFade(lifetime, fadeIn, fadeOut, colour);
}

CFieldFade* SpawnFieldFade(double duration, float targetValue, double delay)
{
    if (duration == 0 && delay == 0)
        return nullptr;
    return new CFieldFade(duration, targetValue, delay);
}

} // namespace efEffect
