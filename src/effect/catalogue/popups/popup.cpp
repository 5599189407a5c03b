#include "effect/catalogue/popups/popup.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/popups/popup_curves.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr std::int32_t popup_group = 8;
constexpr std::int32_t popup_layer = 16;
constexpr std::uint32_t popup_white = 0xFFFFFFFF;
constexpr std::uint32_t echo_colour = 0x28FFFFFF;
constexpr float digit_width = 0.84f * 0.93f;
constexpr float digit_height = 1.05f * 0.93f;
constexpr float digit_spacing = 1.12f;
constexpr double digit_lifetime = 0.7;
constexpr double word_lifetime = 1.2;
constexpr double echo_lifetime = 0.5;
// Beyond this view distance a pop-up grows with the distance, keeping its size on screen.
constexpr float scaling_distance = 40.0f;

bool is_number_kind(std::int32_t kind)
{
    return kind >= 0 && kind <= 4;
}

// The row runs across the screen: the camera's ground direction turned a quarter to the right. A
// camera looking straight down has no ground direction; its row lies along +x.
D3DXVECTOR3 row_direction()
{
    const D3DXVECTOR3& forward = GetEffectView().forward;
    const float ground = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (!(ground > 0.0f))
        return {1.0f, 0.0f, 0.0f};
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, forward.x / ground));
    float degrees = std::acos(cosine) * (180.0f / std::numbers::pi_v<float>) - 90.0f;
    if (forward.z < 0.0f)
        degrees = 180.0f - degrees;
    const float theta = degrees * (std::numbers::pi_v<float> / 180.0f);
    return {std::cos(theta), 0.0f, std::sin(theta)};
}

// The cell of a digit in a colour row of the 320 x 192 sheet; the last row is 32 high, not 40.
D3DXVECTOR4 digit_cell(std::int32_t digit, std::int32_t row)
{
    const float top = float(40 * row + 1) / 192.0f;
    const float bottom = float(40 * row + (row == 4 ? 32 : 39)) / 192.0f;
    return {float(32 * digit + 1) / 320.0f, top, float(32 * digit + 31) / 320.0f, bottom};
}

CBillboard* spawn_popup_particle(const char* texture, const SBillboardDesc& desc, double lifetime)
{
    CBillboard* particle = hand_over(texture, new CBillboard(desc, lifetime, popup_group));
    if (particle)
        particle->depthTest = false;
    return particle;
}

} // namespace

CPopup::CPopup(const D3DXVECTOR3& position, std::int32_t kind)
    : CCatalogueEffect(popup_layer), position(position), kind(kind), emphasised(false)
{
    digits.fill(-1);
}

CPopup::CPopup(const D3DXVECTOR3& position, std::int32_t value, std::int32_t kind, bool emphasised)
    : CCatalogueEffect(popup_layer), position(position), kind(kind), emphasised(emphasised)
{
    digits.fill(-1);
    // Unsigned negation: the magnitude of -2147483648 fits, where a signed one would overflow.
    std::uint32_t magnitude = value < 0 ? 0u - std::uint32_t(value) : std::uint32_t(value);
    do {
        digits[std::size_t(digitCount++)] = std::int32_t(magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && digitCount < std::int32_t(digits.size()));
}

bool CPopup::Update(double)
{
    float scale = emphasised ? 1.5f : 1.0f;
    const float distance = GetEffectView().distance;
    if (distance > scaling_distance)
        scale *= distance / scaling_distance;
    if (is_number_kind(kind))
        lay_out_number(scale);
    else if (kind == popup_miss_word || kind == popup_level_up_word)
        lay_out_word(scale);
    return false;
}

void CPopup::lay_out_number(float s) const
{
    const D3DXVECTOR3 row = row_direction();
    const float w = s * digit_width;
    const float h = s * digit_height;
    for (std::int32_t i = 0; i < digitCount; ++i) {
        const float offset = float(digitCount - 1) * 0.56f * s - float(i) * digit_spacing * s;
        D3DXVECTOR3 point = position + row * offset;
        const D3DXVECTOR4 cell = digit_cell(digits[std::size_t(i)], kind);
        if (emphasised) {
            point.y += 0.75f * s;
            CBillboard* digit = spawn_popup_particle(
                "bt_number", SBillboardDesc(point, 3.0f * w, 3.0f * h, 0.0f, popup_white, cell), digit_lifetime);
            if (!digit)
                continue;
            digit->sizeTween = {&TweenLerp2, &PopupPopInCurve, {w, h}, {}};
            digit->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.75f};
        } else {
            CBillboard* digit = spawn_popup_particle(
                "bt_number", SBillboardDesc(point, w, h, 0.0f, popup_white, cell), digit_lifetime);
            if (!digit)
                continue;
            digit->positionTween = {&TweenOffset3, &EaseSqrt, {0.0f, 1.5f * s, 0.0f}, {}};
            digit->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.75f};
        }
    }
}

void CPopup::lay_out_word(float s) const
{
    const float distance = GetEffectView().distance;
    const float c = distance <= scaling_distance ? 3.5f : distance / scaling_distance * 2.625f;
    const char* texture = kind == popup_miss_word ? "bt_miss" : "B_lvup";

    if (CBillboard* word = spawn_popup_particle(texture, quad_desc(position, c / 2.0f, c / 4.0f, popup_white),
                                               word_lifetime)) {
        word->positionTween = {&TweenOffset3, &PopupBounceCurve, {0.0f, 3.0f * s, 0.0f}, {}};
        word->sizeTween = {&TweenLerp2, &PopupGrowCurve, {c, c / 2.0f}, {}};
        word->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
    }

    // Where the word comes to rest, fainter copies swell and fade after it has landed.
    const int echoes = kind == popup_miss_word ? 1 : 2;
    const D3DXVECTOR3 rest = position + D3DXVECTOR3(0.0f, 1.5f * s, 0.0f);
    for (int k = 0; k < echoes; ++k) {
        CBillboard* echo = spawn_popup_particle(texture, quad_desc(rest, c, c / 2.0f, echo_colour), echo_lifetime);
        if (!echo)
            continue;
        echo->age = delayed_start(0.36 + 0.1 * k);
        echo->sizeTween = {&TweenLerp2, &EaseSqrt, {2.0f * c, c}, {}};
        echo->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.5f};
    }
}

} // namespace efEffect
