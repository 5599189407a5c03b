#pragma once
// The growth curves of the ice spikes and pillars: a square root up to full size by a share of the
// life, then held.
namespace efEffect {

// Full at a fifth of the life.
float EaseRamp20(double t);
// Full at two fifths of the life.
float EaseRamp40(double t);

} // namespace efEffect
