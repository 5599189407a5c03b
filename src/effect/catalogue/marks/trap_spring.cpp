#include "effect/catalogue/marks/trap_spring.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr std::int32_t spring_group = 5;
constexpr std::uint32_t spring_flash_colour = 0xC86464C8;
constexpr std::uint32_t spring_web_colour = 0x646464C8;
constexpr int spring_webs = 6;
const D3DXVECTOR3 spring_floor_up(0, 1, 0);

CPrimitive* lay_spring_part(const char* texture, const D3DXVECTOR3& at, float size, float rotation,
                            std::uint32_t colour, double lifetime)
{
    const SBillboardDesc desc(at, size, size, rotation, colour, {0, 0, 1, 1});
    return hand_over(texture, new CPrimitive(desc, spring_group, false, spring_floor_up, lifetime));
}

void spring_flash(const char* texture, const D3DXVECTOR3& at, float size)
{
    if (CPrimitive* shown = lay_spring_part(texture, at, size, 0.0f, spring_flash_colour, 1.2))
        shown->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.6f};
}

} // namespace

void SpawnTrapSpring_279(const D3DXVECTOR3& position, float size)
{
    spring_flash("s_spiderweb", position, 0.8f * size);
    spring_flash("circle_17", position, 1.2f * size);
    for (int i = 0; i < spring_webs; ++i) {
        const float rotation = effect_turn * effect_unit();
        CPrimitive* web = lay_spring_part("s_spiderweb", position, 0.0f, rotation, spring_web_colour, 0.6);
        if (!web)
            continue;
        web->sizeTween = {&TweenLerp2, &EaseSqrt, {1.5f * size, 1.5f * size}, {}};
        web->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.6f};
        web->age = delayed_start(0.1 * i);
    }
    for (const char* sound : {"ef107", "ef075b", "ef098", "ef103"})
        orvane::effect::play_sound(sound);
}

} // namespace efEffect
