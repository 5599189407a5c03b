#include "effect/catalogue/popups/musical_note.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr double note_lifetime = 0.8;
constexpr std::int32_t note_group = 2;
constexpr float note_cell = 0.25f;
// A tenth of a half turn either way.
constexpr float note_tilt = 0.3141593f;

} // namespace

void SpawnMusicalNote(const D3DXVECTOR3& position, std::uint32_t cell, float size)
{
    const D3DXVECTOR3 bob(position.x, position.y + (2 * effect_unit() - 1) * size, position.z);
    const float startSize = (0.8f + 0.2f * effect_unit()) * size;
    const float pulseSize = (1.1f + 0.4f * effect_unit()) * startSize;
    const float tilt = effect_unit() * 2 * note_tilt - note_tilt;
    const float left = float(cell % 4) * note_cell;
    const float top = float(cell / 4) * note_cell;
    const SBillboardDesc desc(position, startSize, startSize, tilt, 0xFFFFFFFFu,
                              {left, top, left + note_cell, top + note_cell});
    CBillboard* note = hand_over("musical01", new CBillboard(desc, note_lifetime, note_group));
    if (!note)
        return;
    note->positionTween = {&TweenLerp3, &EaseSineArch2, bob, {}};
    note->sizeTween = {&TweenLerp2, &EaseSineArch4, {pulseSize, pulseSize}, {}};
    note->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
}

} // namespace efEffect
