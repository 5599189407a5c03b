#include "effect/catalogue/skills/element_strikes.h"

#include "effect/catalogue/elements/ball_fountain.h"
#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/ice_field.h"
#include "effect/catalogue/elements/lightning_grid.h"
#include "effect/catalogue/elements/wind_sonic.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"

#include <algorithm>
#include <vector>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

struct strike_sound_t {
    const char* id;
    std::int32_t volume = 100;
};

// One element: its piece at a point with a strength after a delay (with the piece's own sounds),
// and the sounds the strike adds at levels 2 and 3 and at level 3 alone.
struct element_t {
    std::int32_t element;
    void (*piece)(const D3DXVECTOR3& point, float strength, double delay);
    std::vector<strike_sound_t> from_level_2;
    std::vector<strike_sound_t> level_3;
};

void fire_piece(const D3DXVECTOR3& point, float x, double delay)
{
    const float b = 0.8f * x + 0.1f;
    auto* fire = new CFire(point, b, b, b / 7, 3 * b, 10, 0xA0C85032, 0xC8F0321F, true, 0.035, 1.4);
    fire->time = delayed_start(delay);
    play_sound("ef063", delay);
    play_sound("ef064", delay);
}

void fountain_piece(const D3DXVECTOR3& point, float x, double delay)
{
    for (const double gap : {0.0, 0.09, 0.18}) {
        SpawnBallFountain(point, x + 0.1f, delay + gap);
        play_sound("ef105", delay + gap);
    }
}

void wind_piece(const D3DXVECTOR3& point, float x, double delay)
{
    new CWindSonic(point, 1.1f * x + 0.3f, true, 0.6f, delay);
    play_sound("ef933", delay);
    play_sound("ef810", delay);
}

void lightning_piece(const D3DXVECTOR3& point, float x, double delay)
{
    const float q = 0.28f * x + 0.1f;
    SpawnLightningGrid(point, 2, q, false, true, 1.0f, 2 * q, true, delay);
    play_sound("ef153", delay);
    play_sound("ef931", delay);
}

void crush_piece(const D3DXVECTOR3& point, float x, double delay)
{
    orvane::effect::catalogue().SpawnCrush_410(point, 1.5f * x + 3, delay);
    play_sound("ef060", delay);
    play_sound("ef061", delay);
}

void ice_piece(const D3DXVECTOR3& point, float x, double delay)
{
    const float q = 0.2f * x + 0.1f;
    SpawnIceField(point, 0.6f * q, 0.9f * q, 0.0f, 1.0f, 4 * q, delay);
}

const element_t elements[] = {
    {1, &fire_piece, {{"ef704"}}, {{"ef703"}, {"ef077", 90}}},
    {2, &fountain_piece, {{"ef933"}}, {{"ef060"}, {"ef061"}, {"ef082"}, {"ef077", 90}}},
    {3, &wind_piece, {{"ef121"}}, {{"ef077", 90}}},
    {4, &lightning_piece, {{"ef153"}, {"ef931"}, {"ef930b", 95}}, {{"ef803"}}},
    {6, &crush_piece, {{"ef073"}, {"ef810"}, {"ef803"}, {"ef806"}}, {{"ef077", 90}}},
    {7, &ice_piece, {{"ef806"}, {"ef803"}}, {{"ef382", 90}}},
};

void play_strike_sounds(const std::vector<strike_sound_t>& sounds)
{
    for (const strike_sound_t& sound : sounds)
        play_sound(sound.id, 0.0, sound.volume);
}

// A flash of the pulse: screen-facing, no depth test, fading in over a fifth of its life.
void pulse_flash(const char* texture, const D3DXVECTOR3& position, float size, std::uint32_t colour, double delay)
{
    CBillboard* flash = hand_over(texture, new CBillboard(quad_desc(position, size, size, colour), 0.13, 5));
    if (!flash)
        return;
    flash->depthTest = false;
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
    flash->age = delayed_start(delay);
}

} // namespace

void SpawnElementStrike(const D3DXVECTOR3& position, std::int32_t element, float strength, std::int32_t level)
{
    const auto found = std::ranges::find(elements, element, &element_t::element);
    if (found == std::end(elements))
        return;
    found->piece(position, strength, 0.0);
    const float e = std::max(4.0f, strength);
    // The side pieces in pairs along world x: nearer ones stronger and sooner.
    const struct {
        int step;
        float share;
        double delay;
        std::int32_t from_level;
    } sides[] = {{1, 0.9f, 0.18, 2}, {2, 0.8f, 0.36, 2}, {3, 0.7f, 0.54, 3}};
    for (const auto& side : sides) {
        if (level < side.from_level)
            continue;
        const D3DXVECTOR3 offset(float(side.step) * e, 0, 0);
        found->piece(position + offset, side.share * strength, side.delay);
        found->piece(position - offset, side.share * strength, side.delay);
    }
    if (level >= 2)
        play_strike_sounds(found->from_level_2);
    if (level >= 3)
        play_strike_sounds(found->level_3);
}

void SpawnFlashPulse(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < 3; ++i) {
        const double step = 0.13 * i / 3;
        pulse_flash("circle_02", position, size, 0xFFFFFFFF, step);
        pulse_flash("circle_11", position, size, 0xA0FFFFFF, 0.104 + step);
    }
}

} // namespace efEffect
