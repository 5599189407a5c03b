#include "effect/catalogue/elements/move_tornado.h"

#include "effect/catalogue/elements/mirrored_uv.h"
#include "effect/catalogue/elements/swirl_paths.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int move_tornado_swirls = 120;
constexpr float move_tornado_travel_time = 15.0f;
constexpr std::uint32_t move_tornado_swirl_colour = 0xA0FFFFFFu;

} // namespace

CMoveTornado::CMoveTornado(const D3DXVECTOR3& position, float travelFactor, float size, double speed,
                           double startTime)
    : CCatalogueEffect(5, registration::self, startTime)
{
    const double life = 15.0 / speed;
    const float travel = move_tornado_travel_time * travelFactor;
    const D3DXVECTOR3 foot = position - D3DXVECTOR3(0, 0, 1);

    SBillboardDesc desc = quad_desc(foot, 1.2f * size, 2.4f * size, colour);
    desc.pivot = D3DXVECTOR2(0, 0.5f);
    main = make_hidden_rectangle(desc, life, 5);
    main->positionTween = {&TweenLerp3, &EaseLinear, foot + D3DXVECTOR3(travel, 0, 0), {}};
    main->sizeTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(0.6f * size, 2.4f * size), {}};

    // Two turns from the foot to the top; the orbit is widest at mid-height, the swirls largest at
    // the ends.
    for (int i = 0; i < move_tornado_swirls; ++i) {
        const float f = float(i) / float(move_tornado_swirls);
        const float l = EaseSineArch(f);
        const float a = orvane::random_range(orvane::effect_random(), 0.9f, 1.1f);
        const float b = orvane::random_range(orvane::effect_random(), 0.9f, 1.1f);
        const float swirlSize = 0.6f * size * a * (2.0f - l);
        SpawnTornadoSwirlPiece(foot + D3DXVECTOR3(0, 2.4f * size * f, 0), swirlSize, swirlSize / 2, 0.24f * size * l,
                               2.0f * effect_turn * f, travel, double(b) * life);
    }
    play_sound("ef940");
    play_sound("ef077b");
    play_sound("ef048");
    play_sound("ef064");
}

bool CMoveTornado::Update(double dt)
{
    return age_owned_particle(main, dt, updateMask);
}

void CMoveTornado::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, main.get(), rect_form::central_sixty_percent);
}

bool SpawnTornadoSwirlPiece(const D3DXVECTOR3& centre, float size, float endSize, float orbitRadius, float startAngle,
                            float travel, double lifetime)
{
    const float spin = effect_unit() * effect_turn;
    const D3DXVECTOR4 uv = random_mirrored_uv();
    const SBillboardDesc desc(centre, size, size, spin, move_tornado_swirl_colour, uv);
    auto* swirl = new CPrimitive(desc, 2, false, D3DXVECTOR3(0, 1, 0), lifetime);
    D3DXVECTOR3 axis(0, 1, -0.2f);
    D3DXVec3Normalize(&swirl->axis, &axis);
    swirl->tiltToAxis = true;
    if (!hand_over("wind_00", swirl))
        return false;
    const float life = float(lifetime);
    swirl->positionTween = {&TweenTornadoOrbit, &EaseLinear, D3DXVECTOR3(startAngle, 0, orbitRadius),
                            D3DXVECTOR3(startAngle + effect_turn * life, travel, orbitRadius)};
    swirl->sizeTween = {&TweenLerp2, &EaseSquare, D3DXVECTOR2(endSize, endSize), {}};
    swirl->rotationTween = {&TweenLerp, &EaseLinear, spin + 2.0f * effect_turn * life, 0.0f};
    swirl->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    swirl->depthTest = false;
    return true;
}

} // namespace efEffect
