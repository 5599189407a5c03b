#pragma once
// The envelopes of the sweeping lightning and the railgun's beam: a rise, a hold at 1 and a fall
// back to 0 at the end of the life.
namespace efEffect {

// Up to 1 over the first half, held, down to 0 over the last 15 %.
float EaseBoltEnvelope(double t);
// Up to 1 over the first 5 %, held, down to 0 over the last 10 % (also the trapezoid of the laser).
float EaseBeamEnvelope(double t);

} // namespace efEffect
