#pragma once
// The update and draw loops the game modes call from their own frames, and the end of every
// effect when a game mode is torn down.
#include "effect/registry/effect.h"

// Advances every registered effect by dt seconds (0 allowed); always true.
bool UpdateEffects(double dt);
void call_update_effects(double dt);
// False when the effect has finished (and was deleted or let go) or the pointer is null.
bool UpdateEffect(CEffect* effect);

// Draws the effects of one group under that group's render states; always true.
bool DrawEffectLayer(std::int32_t group, std::int32_t drawMask);
void DrawEffect(CEffect* effect);
void DrawEffectSlots(std::size_t count);

// Deletes every registered effect (owner-held ones are only unregistered) and resets the sound
// bookkeeping, the volume and the camera work.
void ClearEffects();
