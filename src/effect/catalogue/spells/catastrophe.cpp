#include "effect/catalogue/spells/catastrophe.h"

#include "effect/catalogue/elements/catas_stone.h"
#include "effect/catalogue/elements/explosion_sprites.h"
#include "effect/catalogue/elements/stone_impact.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double rocks_end = 4.4;
constexpr double rock_period = 0.03;
constexpr double blasts_start = 0.55;
constexpr double blasts_end = 6.0;
constexpr double blast_period = 0.1;
constexpr double rumble_times[] = {2.0, 4.0};
constexpr double catastrophe_end = 7.5;
constexpr int explosions_per_blast = 3;

// A point of the ground at a random angle and that distance from the centre.
D3DXVECTOR3 around(const D3DXVECTOR3& centre, float distance, float angle)
{
    return {centre.x + distance * std::cos(angle), centre.y, centre.z + distance * std::sin(angle)};
}

} // namespace

CCatastrophe::CCatastrophe(const D3DXVECTOR3& position, float spellScale)
    : CCatalogueEffect(16),
      position(position),
      spellScale(spellScale)
{
    assets.LoadTextures({"explo_16"});
    HoldCameraWork();
}

bool CCatastrophe::Update(double dt)
{
    const double e = time;
    if (e < rocks_end)
        for (std::uint32_t k = ticks_in_frame(e, dt, rock_period); k > 0; --k)
            rock();
    if (e >= blasts_start && e < blasts_end)
        for (std::uint32_t k = ticks_in_frame(e, dt, blast_period); k > 0; --k)
            blast();
    for (const double rumble : rumble_times)
        if (crossed(e, dt, rumble))
            for (const char* sound : {"ef077b", "ef147", "ef148"})
                play_sound(sound);
    return e < catastrophe_end;
}

// A buried rock rising 112.5 units above its depth while it turns.
void CCatastrophe::rock() const
{
    const char* model = (effect_word() & 1u) == 0 ? "effect\\space_stone01" : "effect\\space_stone02";
    const float s1 = (1.2f + 0.6f * effect_unit()) * spellScale;
    const float s2 = (0.7f + 0.7f * effect_unit()) * s1;
    const float angle = effect_turn * effect_unit();
    const float distance = std::sqrt(effect_unit()) * 45.0f * spellScale;
    const float depth = 22.5f * s2;
    const D3DXVECTOR3 start = around(position, distance, angle) - D3DXVECTOR3(0.0f, depth, 0.0f);
    const float spin = 2.4f * 3.1415927f * effect_unit() - 1.2f * 3.1415927f;
    const double lifetime = (0.8 + 0.4 * effect_unit()) * 3.0;
    new CCatasStone(model, D3DXVECTOR3(s1, s2, s1), start, depth + 112.5f, spin, lifetime);
    play_sound((effect_word() & 1u) == 0 ? "ef073" : "ef060");
}

// A stone burst whose variant alternates with each blast, and three explosions around it.
void CCatastrophe::blast()
{
    const float reach = 45.0f * spellScale;
    const float angle = effect_turn * effect_unit();
    const D3DXVECTOR3 at = around(position, reach * effect_unit(), angle);
    const double lifetime = 0.5 + 0.4 * effect_unit();
    const float width = (0.2f + 0.2f * effect_unit()) * reach;
    const float height = (0.4f + 0.4f * effect_unit()) * reach;
    SpawnStoneImpact(at, blasts & 1, lifetime, width, height, true);
    for (int i = 0; i < explosions_per_blast; ++i) {
        const float b = effect_turn * effect_unit();
        const D3DXVECTOR3 where = around(position, std::sqrt(effect_unit()) * 54.0f * spellScale, b);
        SpawnExplosionSprites(where, true, 1.0, (0.2f + 0.2f * effect_unit()) * reach, 0.0);
    }
    ++blasts;
    play_sound((effect_word() & 1u) == 0 ? "ef061" : "ef803");
}

} // namespace efEffect
