#include "effect/catalogue/elements/smoke_ball.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr int smoke_cloud_rings = 200;
constexpr int smoke_cloud_puffs_a_ring = 3;
constexpr float smoke_cloud_radius = 30.0f;
// The cloud's disc stands this far in front of the spot, towards the camera.
constexpr float smoke_cloud_lift = 10.0f;
constexpr double smoke_cloud_wait = 0.5;
constexpr double smoke_cloud_gap = 0.005;

// A puff of ring i (share f of the way out, growing by k), on the disc turned towards the camera.
void smoke_cloud_puff(const D3DXVECTOR3& position, const D3DXMATRIX& towardsCamera, int i, float f, float k)
{
    const float theta = effect_unit() * effect_turn;
    const float d = effect_unit() * smoke_cloud_radius * std::sqrt(f);
    const D3DXVECTOR3 level(d * std::cos(theta), smoke_cloud_lift, d * std::sin(theta));
    D3DXVECTOR3 offset;
    D3DXVec3TransformNormal(&offset, &level, &towardsCamera);
    const float q = 5.0f * (0.4f + 0.2f * effect_unit()) * k;
    const float rho = effect_unit() * effect_turn;
    const std::uint32_t alpha = 140 + effect_word() % 60;
    const std::uint32_t rgb = i % 2 != 0 ? 0xF0F0F0u : 0xB4B4B4u;
    const double lifetime = (0.8 + 0.4 * effect_unit()) / 0.7;
    SBillboardDesc desc = quad_desc(position + offset, q, q, alpha << 24 | rgb);
    desc.rotation = rho;
    auto* puff = new CBillboard(desc, lifetime, 2);
    const float speed = 5.0f * (0.75f + 0.5f * effect_unit());
    const float phi = effect_unit() * effect_turn;
    const float rise = 15.0f * effect_unit();
    const float turn = rho - std::numbers::pi_v<float> / 4.0f + effect_unit() * std::numbers::pi_v<float> / 2.0f;
    if (!hand_over("smoke_00", puff))
        return;
    puff->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(speed * std::cos(phi), 0.0f, speed * std::sin(phi)),
                           D3DXVECTOR3(0.0f, rise, 0.0f)};
    puff->sizeTween = {&TweenLerp2, &EaseLinear, D3DXVECTOR2(2.4f * q, 2.4f * q), {}};
    puff->rotationTween = {&TweenLerp, &EaseLinear, turn, 0.0f};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.7f};
    puff->depthTest = false;
    // Unseen until the alpha channel fades it in.
    puff->current.colour &= 0x00FFFFFFu;
    puff->age = delayed_start(smoke_cloud_wait + smoke_cloud_gap * i);
}

} // namespace

CSmokeBall::CSmokeBall(const D3DXVECTOR3& position, std::uint32_t firstColour, std::uint32_t secondColour,
                       double rate)
    : CCatalogueEffect(16), position(position), firstColour(firstColour), secondColour(secondColour), rate(rate)
{
    assets.LoadTextures({"smoke_00"});
}

bool CSmokeBall::Update(double dt)
{
    const std::uint32_t puffs = ticks_in_frame(time, dt, 0.02 / rate);
    for (std::uint32_t i = 0; i < puffs; ++i)
        emit_puff();
    return time < 1.0 / rate;
}

// A puff 1 to 4 units out in a random direction, drawn back towards the axis as it rises.
void CSmokeBall::emit_puff()
{
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    const D3DXVECTOR3 offset = direction * (4.0f - 3.0f * effect_unit());
    const float size = 1.5f + 1.5f * effect_unit();
    const std::uint32_t alpha = 70 + effect_word() % 70;
    const D3DXVECTOR3 velocity(-0.5f * offset.x, 3.0f + 2.0f * effect_unit(), -0.5f * offset.z);
    const std::uint32_t colour = ((toggle ? firstColour : secondColour) & 0x00FFFFFFu) | (alpha << 24);
    SpawnSmokeTrio(position + offset, colour, size, &velocity, 0.0, 1.0);
    toggle = !toggle;
}

void SpawnSmokeBall(const D3DXVECTOR3& position)
{
    new CSmokeBall(position, 0x00F0F0F0, 0x00B4B4B4, 1.0);
    orvane::effect::play_sound("ef072");
    const D3DXMATRIX towardsCamera = up_turned_onto(-GetEffectView().forward);
    for (int i = 0; i < smoke_cloud_rings; ++i) {
        const float f = float(i) / float(smoke_cloud_rings);
        for (int n = 0; n < smoke_cloud_puffs_a_ring; ++n)
            smoke_cloud_puff(position, towardsCamera, i, f, 1.0f + f);
    }
}

} // namespace efEffect
