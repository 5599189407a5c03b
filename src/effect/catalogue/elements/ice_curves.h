#pragma once
// The growth curves of the ice spikes, crystals and pillars: a square root up to full size by a share of the
// life, then held (15 % is the catalogue's `EaseSqrtHold15`); and the falling crystals' drop.
namespace efEffect {

// Full at a fifth of the life.
float EaseRamp20(double t);
// Full at two fifths of the life.
float EaseRamp40(double t);
// A fall that gathers speed and lands at half the life: (2t)², then held.
float EaseSquareRamp50(double t);

} // namespace efEffect
