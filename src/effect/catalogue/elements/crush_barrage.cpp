#include "effect/catalogue/elements/crush_barrage.h"

#include "effect/catalogue/elements/crush.h"
#include "effect/catalogue/elements/glaciation.h"
#include "effect/catalogue/elements/thunder_strikes.h"
#include "effect/catalogue/elements/wind_pieces.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/skills/fire_storm.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_draws.h"

#include <cstdlib>

namespace efEffect {
namespace {

constexpr float barrage_spacing = 5.0f;
constexpr int barrage_reach = 3;
constexpr double barrage_late = 0.3;

void barrage_lightning(const D3DXVECTOR3& ground)
{
    SpawnThunderBolts(ground + D3DXVECTOR3(0, 40, 0), ground, 0.8f, barrage_late, nullptr);
    if (CBillboard* flash = SpawnBillboardEaseSqrt("circle_11", 0.7, ground, 6.5f, 0x806464C8, 5))
        flash->age = delayed_start(barrage_late);
    if (CThunderBall* ball = SpawnThunderBall(ground, 2.5f, 0.7f, true, 1.0))
        ball->time = delayed_start(barrage_late);
}

// A rock k below the ground, 2k by 4k by 2k, holding the "crush_break" mesh; it runs 0.3 s late
// while its ring and flames show at once.
void barrage_crush(const D3DXVECTOR3& ground, float k)
{
    SpawnSunkenCrush(ground, k)->time = delayed_start(barrage_late);
}

} // namespace

void SpawnCrush_88(const D3DXVECTOR3& position)
{
    new CFireStorm(position, false, 2.0f);
    new CGlaciation(position, 0.6, 0.0, 1.0f);
    for (int a = -barrage_reach; a <= barrage_reach; ++a)
        for (int b = -barrage_reach; b <= barrage_reach; ++b) {
            const int m = std::abs(a) + std::abs(b);
            const D3DXVECTOR3 ground(position.x + barrage_spacing * float(b), position.y,
                                     position.z + barrage_spacing * float(a));
            if (m == 2)
                barrage_lightning(ground);
            else if (m == 0)
                barrage_crush(ground, 1.2f);
            else if (m == 3)
                barrage_crush(ground, 0.8f);
        }
    for (int i = 0; i < 8; ++i) {
        const double lifetime = 1.6 + 0.4 * double(effect_unit());
        if (CBillboard* swirl = SpawnWindSpinner(position, 30.0f, 0.0f, 0x64FFFFFF, 2, lifetime))
            swirl->age = delayed_start(0.2 * i);
    }
    for (const char* sound : {"ef153", "ef931", "ef930", "ef803", "ef073", "ef810", "ef806"})
        orvane::effect::play_sound(sound, barrage_late);
    orvane::effect::play_sound("ef077");
    orvane::effect::play_sound("ef121");
}

} // namespace efEffect
