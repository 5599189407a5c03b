#pragma once
// The field models on the effect stage: the map-sized spells' models (the iceberg, the tornado,
// the rising rocks) are scene models, which the dungeon draws in its floor's scene pass before
// its effects. The stage has no floor, so it runs that pass itself, lit as the sample's floor
// lights its models.

namespace orvane::effect {

// Advances the models' clocks (their animation sets) by the frame.
void update_stage_models(double elapsed);
// Draws every live model with the floor's scene pass under the stage's light; the device's states
// are as they were afterwards. Nothing when no model lives.
void draw_stage_models();

} // namespace orvane::effect
