#include "effect/catalogue/elements/crush_fields.h"

#include "effect/catalogue/elements/crush.h"
#include "effect/catalogue/hits/ball_novas.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/ground_cells.h"
#include "effect/factory/factory_sounds.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

void play_rumble()
{
    for (const char* sound : {"ef073", "ef810", "ef803", "ef806"})
        play_sound(sound);
}

} // namespace

void SpawnCrush_410(const D3DXVECTOR3& position, float scale, double delay)
{
    const float u = scale / 10.0f;
    for_each_ground_cell(position, u, 1, 1, [&](const ground_cell_t& cell) {
        SpawnBallNova(cell.ground, 4.0f * u, 8.0f * u, 0.3, -0.02 * cell.row - delay, true);
        SpawnSunkenCrush(cell.ground, scale / 12.0f * (1.5f - 0.5f * float(cell.ring)))->time = delayed_start(delay);
    });
}

void SpawnCrush_411(const D3DXVECTOR3& position, float scale)
{
    const float u = scale / 10.0f;
    for_each_ground_cell(position, u, 2, 2, [&](const ground_cell_t& cell) {
        SpawnSunkenCrush(cell.ground, u * (1.5f - 0.5f * float(cell.ring)));
    });
    play_rumble();
}

void SpawnCrush_56(const D3DXVECTOR3& position, float scale)
{
    const float u = scale / 12.0f;
    for_each_ground_cell(position, u, 3, 3, [&](const ground_cell_t& cell) {
        SpawnSunkenCrush(cell.ground, u * (2.0f - 0.5f * float(cell.ring)));
    });
    play_sound("ef077", 0.0, 90);
    play_rumble();
}

} // namespace efEffect
