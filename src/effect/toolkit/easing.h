#pragma once
// Ease functions: plain functions from a progress (age / lifetime, normally 0 to 1) to a factor,
// stored in tween slots. Each computes in double and rounds its result to float; a root of a
// negative progress is not a number.

using EaseFunction = float (*)(double t);

float EaseLinear(double t);
float EaseSineOut(double t);
// 0, up to 1 at t = 0.5, back to 0.
float EaseSineArch(double t);
// As EaseSineArch on 0 to 1; never negative outside it.
float EaseSineArchAbs(double t);
float EaseSineArch2(double t);
float EaseSineArch4(double t);
// |sin(10 pi t)|: ten humps over the progress, so a particle's alpha blinks as it lives.
float EaseAbsSin10(double t);
float EaseSqrt(double t);
// sqrt(4 t) until t = 0.25, then 1: full size after a quarter of the life.
float EaseRamp25(double t);
float EaseQuarterRoot(double t);
float EaseEighthRoot(double t);
float EaseSixteenthRoot(double t);
float EaseSquare(double t);
float EaseCube(double t);
// 1 whatever the progress: a tween with it stands at its target from the start.
float EaseOne(double t);
// Steps the effects' generator once: 0 when the new value's lowest bit is set, else x.
float EaseFlicker(double x);
// Steps the effects' generator once whatever the progress: 1 when the new value's lowest bit is
// clear, else 0, so a fade with it shows its particle fully or not at all from one update to the next.
float EaseBlink(double t);
