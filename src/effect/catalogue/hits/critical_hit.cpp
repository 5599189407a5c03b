#include "effect/catalogue/hits/critical_hit.h"

#include "effect/catalogue/hits/spark_scatter.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

namespace efEffect {
namespace {

constexpr double critical_stroke_times[] = {0.01, 0.15};
constexpr std::int32_t critical_stroke_count = 2;
constexpr double critical_stroke_life = 0.5;
constexpr float critical_five_degrees = 0.08726646f;
constexpr float critical_fifteen_degrees = 0.2617994f;
constexpr float critical_twenty_five_degrees = 0.43633232f;
constexpr float critical_eighth_turn = 0.7853982f;
// The slash's picture in the corner of the sheet.
const D3DXVECTOR4 critical_slash_cell(0.6f, 0.1f, 0.9f, 0.4f);

struct critical_flash_t {
    bool tinted;
    D3DXVECTOR4 cell;
    double lifetime;
    std::int32_t group;
    float endSize;
};

// The first two take the flash colour; the third is a faint white glow in the premultiplied group.
const critical_flash_t critical_flashes[] = {
    {true, {0.5f, 0.5f, 1.0f, 1.0f}, 0.4, 5, 7.5f},
    {true, {0.0f, 0.5f, 0.5f, 1.0f}, 0.28, 5, 12.0f},
    {false, {0.5f, 0.5f, 1.0f, 1.0f}, 0.4, 6, 12.0f},
};
constexpr std::uint32_t critical_white_glow = 0x3CFFFFFFu;

// A stroke or its ring: opens fast to its reach and fades over its last 30 %, over the scene.
void critical_open(CBillboard& particle, float reach, EaseFunction ease)
{
    particle.sizeTween = {&TweenLerp2, ease, D3DXVECTOR2(reach, reach), {}};
    particle.alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    particle.depthTest = false;
}

// A draw in [-1, 1).
float critical_swing()
{
    return 2.0f * effect_unit() - 1.0f;
}

} // namespace

CCriticalHit::CCriticalHit(const D3DXVECTOR3& position, float size, std::uint32_t slashColour,
                           std::uint32_t flashColour)
    : CCatalogueEffect(16), position(position), size(size), slashColour(slashColour), flashColour(flashColour)
{
    assets.LoadTextures({"recite_0"});
    new CConcentrate(position, 40.0f * size, 0.2f, 0x786464C8, 5, 0.15, 0.005);
}

bool CCriticalHit::Update(double /*dt*/)
{
    // Every stroke time reached so far is laid, in order: a frame that passes both lays both and
    // ends the mark, instead of leaving it waiting for a second stroke that never comes.
    while (strokes < critical_stroke_count && time >= critical_stroke_times[strokes])
        lay_stroke();
    return strokes < critical_stroke_count;
}

void CCriticalHit::lay_stroke()
{
    const bool first = strokes == 0;
    const D3DXVECTOR3 axis = stroke_axis(first);
    const float strokeSize = first ? size : 1.2f * size;
    const float reach = (0.9f + 0.2f * effect_unit()) * 45.0f * strokeSize;

    const SBillboardDesc slash(position, 0.0f, 0.0f, 0.0f, slashColour, critical_slash_cell);
    if (CPrimitive* stroke = hand_over("recite_0", new CPrimitive(slash, 5, true, axis, critical_stroke_life)))
        critical_open(*stroke, reach, &EaseQuarterRoot);
    const SBillboardDesc whole = quad_desc(position, 0.0f, 0.0f, slashColour);
    if (CPrimitive* ring = hand_over("circle_01", new CPrimitive(whole, 5, true, axis, critical_stroke_life)))
        critical_open(*ring, 0.87f * reach, &EaseQuarterRoot);
    SpawnFlashes();
    SpawnSparkScatter(position, 0xFFC86432, 8.0f * size);
    ++strokes;
}

// Up turned by the roll about z, then by the camera's yaw and, about its right axis, its pitch with
// the stroke's tilt: the stroke faces the camera as it is at this moment.
D3DXVECTOR3 CCriticalHit::stroke_axis(bool first) const
{
    const EffectView& view = GetEffectView();
    const float tilt = (first ? -critical_twenty_five_degrees : -critical_fifteen_degrees) +
                       critical_swing() * critical_five_degrees;
    float roll = 0.0f;
    if (first)
        roll = (effect_word() & 1u) != 0 ? critical_eighth_turn : -critical_eighth_turn;
    roll += critical_swing() * critical_fifteen_degrees;

    D3DXMATRIX rolled, yawed, pitched;
    D3DXMatrixRotationZ(&rolled, roll);
    D3DXMatrixRotationY(&yawed, view.yaw);
    D3DXMatrixRotationAxis(&pitched, &view.right, view.pitch + tilt);
    const D3DXMATRIX turn = rolled * yawed * pitched;
    const D3DXVECTOR3 up(0.0f, 1.0f, 0.0f);
    D3DXVECTOR3 axis;
    D3DXVec3TransformNormal(&axis, &up, &turn);
    return axis;
}

void CCriticalHit::SpawnFlashes() const
{
    for (const critical_flash_t& flash : critical_flashes) {
        const SBillboardDesc desc(position, 0.0f, 0.0f, 0.0f, flash.tinted ? flashColour : critical_white_glow,
                                  flash.cell);
        if (CBillboard* particle = hand_over("recite_0", new CBillboard(desc, flash.lifetime, flash.group)))
            critical_open(*particle, flash.endSize * size, &EaseSqrt);
    }
}

} // namespace efEffect
