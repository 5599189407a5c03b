#include "effect/catalogue/spells/galaxy_ball.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/spells/disc_stack.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr float ball_height = 12.0f;
constexpr int gathering_sparks = 100;
constexpr double disc_time = 0.01;
constexpr double crackle_lead = 0.2;
constexpr float galaxy_hold = 0.6f;
constexpr float galaxy_fade = 0.98f;

struct galaxy_colours_t {
    std::uint32_t spark;
    std::uint32_t main;
    std::array<std::uint32_t, 4> discs;
    std::uint32_t ringTop;
    std::uint32_t ringBottom;
};

constexpr galaxy_colours_t violet_colours{
    0xB46450DCu, 0xF06464C8u, {0xC8000000u, 0xB46464C8u, 0xB4643296u, 0xB43232C8u}, 0xC84B4BDCu, 0xC8644B96u};
constexpr galaxy_colours_t golden_colours{
    0xB4C8B450u, 0xA0969632u, {0xC8000000u, 0xB4FFD700u, 0xA0C86432u, 0x8C969632u}, 0xC8DC644Bu, 0xC8964B4Bu};

const galaxy_colours_t& colours_of(bool violet)
{
    return violet ? violet_colours : golden_colours;
}

// The colour with its alpha byte replaced by trunc(alpha * numerator / denominator).
std::uint32_t scaled_alpha(std::uint32_t colour, std::uint32_t numerator, std::uint32_t denominator)
{
    return ((colour >> 24) * numerator / denominator) << 24 | (colour & 0x00FFFFFFu);
}

// A pointed bolt of 4 to 7 segments; the golden ball's bolts take "thunder_04".
void galaxy_bolt(const D3DXVECTOR3& from, const D3DXVECTOR3& middle, const D3DXVECTOR3& to, float width,
                 float jitterUnit, double lifetime, bool violet, double delay)
{
    const float jitter = (1.8f + 0.4f * effect_unit()) * jitterUnit;
    const int segments = 4 + int(effect_nonnegative() % 4);
    auto* bolt = new ::CLightningVolt(from, middle, to, width, lifetime, jitter, segments);
    bolt->taperEnds = true;
    if (!violet)
        load_effect_texture(bolt->texture, "thunder_04");
    bolt->time = delayed_start(delay);
}

void gathering_spark(const D3DXVECTOR3& centre, float scale, std::uint32_t colour, double lifetime, double delay)
{
    D3DXVECTOR3 v;
    RandomDirection(&v);
    const float distance = (5.0f + 2.5f * effect_unit()) * scale;
    const float size = (0.3f + 0.3f * effect_unit()) * scale;
    CBillboard* spark = hand_over("ball_05", new CBillboard(quad_desc(centre + v * distance, size, size, colour), lifetime, 5));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseSquare, centre, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.98f};
    spark->depthTest = false;
    spark->age = delayed_start(delay);
}

void ground_glow(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double lifetime, double delay)
{
    CPrimitive* glow = hand_over("ball_05", new CPrimitive(quad_desc(position, 0.0f, 0.0f, colour), 5, false,
                                                           D3DXVECTOR3(0.0f, 1.0f, 0.0f), lifetime));
    if (!glow)
        return;
    const float size = 7.5f * scale;
    glow->sizeTween = {&ApplyLerpHold2, &EaseLinear, D3DXVECTOR2(size, size), D3DXVECTOR2(galaxy_hold, 0.0f)};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.6f, 0.98f};
    glow->age = delayed_start(delay);
}

// Three bolts from the ball through a point above the ground point down to it, its flash and a
// ball of lightning there.
void strike(const D3DXVECTOR3& centre, const D3DXVECTOR3& ground, float scale, const galaxy_colours_t& colours,
            bool violet, double at)
{
    const D3DXVECTOR3 top = ground + D3DXVECTOR3(0.0f, 8.4f, 0.0f);
    for (int i = 0; i < 3; ++i)
        galaxy_bolt(centre, top, ground, (i == 0 ? 1.0f : 0.5f) * 1.5f * scale, 1.5f * scale, 0.7, violet, at);
    if (CBillboard* flash = SpawnBillboardEaseSqrt("circle_11", 0.7, ground, 9.0f * scale,
                                                   scaled_alpha(colours.main, 2, 3), 5))
        flash->age = delayed_start(at);
    SpawnThunderBall(ground, 9.0f * scale, 1.2f * scale, violet, 1.1)->time = delayed_start(at);
}

} // namespace

CGalaxyBall::CGalaxyBall(const D3DXVECTOR3& centre, double lifetime, float radius, float holdFraction,
                         float fadeFraction, bool violet, double startTime)
    : CCatalogueEffect(16, registration::self, startTime),
      lifetime(lifetime),
      centre(centre),
      radius(radius),
      holdFraction(holdFraction),
      fadeFraction(fadeFraction),
      violet(violet)
{
}

bool CGalaxyBall::Update(double dt)
{
    const double e = time;
    if (discs.due(1, e, disc_time))
        SpawnDiscStack({centre, radius, holdFraction, fadeFraction, lifetime, colours_of(violet).discs, false, e});
    if (e < fadeFraction * lifetime - crackle_lead) {
        const double holdTime = holdFraction * lifetime;
        const float g = holdTime > 0.0 ? float(std::min(1.0, e / holdTime)) : 1.0f;
        const float reach = (0.05f + 0.3f * g) * radius;
        const double period = 0.3 - 0.15 * g;
        for (std::uint32_t k = ticks_in_frame(e, dt, period); k > 0; --k)
            crackle(reach);
    }
    return e < lifetime;
}

void CGalaxyBall::crackle(float reach) const
{
    for (int i = 0; i < 3; ++i) {
        D3DXVECTOR3 v;
        RandomDirection(&v);
        const D3DXVECTOR3 from = centre + v * (0.5f * reach);
        const D3DXVECTOR3 to = centre + v * (2.2f * reach);
        galaxy_bolt(from, (from + to) * 0.5f, to, (i == 0 ? 1.0f : 0.5f) * reach, reach, 0.4, violet, 0.0);
    }
}

void SpawnGalaxyBall(const D3DXVECTOR3& position, float scale, bool violet, double lifetime)
{
    const galaxy_colours_t& colours = colours_of(violet);
    const D3DXVECTOR3 centre = position + D3DXVECTOR3(0.0f, ball_height, 0.0f);
    const double gathering = 0.7 * lifetime / 3.0;
    const double strikes = 0.9 * lifetime;
    for (int i = 0; i < gathering_sparks; ++i)
        gathering_spark(centre, scale, colours.spark, gathering, i * lifetime / 150.0);
    ground_glow(position, scale, colours.main, lifetime, gathering);
    new CGalaxyBall(centre, lifetime, 5.0f * scale, galaxy_hold, galaxy_fade, violet, delayed_start(gathering));
    for (int i = 0; i < 3; ++i)
        if (CEffectModel* ring = SpawnCylinderModel(centre, 32.0f * scale, colours.ringTop, colours.ringBottom, 0.3f, 0.5))
            ring->time = delayed_start(strikes + 0.05 * i);
    for (const std::uint32_t colour : {0x78FFFFFFu, scaled_alpha(colours.main, 1, 2)}) {
        auto* rays = new CConcentrate(centre, 24.0f * scale, 0.2f, colour, 5, 0.15, 0.005);
        rays->time = delayed_start(strikes);
    }
    constexpr float eighth_turn = 0.7853982f;
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 2; ++k) {
            const double at = strikes + 0.2 * effect_unit_double();
            const float angle = (float(j) + 0.5f * float(k)) * eighth_turn;
            const float reach = 10.0f * float(k + 1);
            const D3DXVECTOR3 ground = position + D3DXVECTOR3(std::cos(angle) * reach, 0.0f, std::sin(angle) * reach);
            strike(centre, ground, scale, colours, violet, at);
        }
    play_sound("ef075");
    play_sound("ef104");
    play_sound("ef077");
    play_sound("ef940", gathering + 0.1);
    for (const char* sound : {"ef146b", "ef930", "ef931", "ef933"})
        play_sound(sound, strikes);
}

} // namespace efEffect
