#include "effect/catalogue/elements/thunder_curves.h"

namespace efEffect {

float EaseBoltEnvelope(double t)
{
    if (t < 0.5)
        return float(2.0 * t);
    if (t > 0.85)
        return float((1.0 - t) / 0.15);
    return 1.0f;
}

float EaseBeamEnvelope(double t)
{
    if (t < 0.05)
        return float(t / 0.05);
    if (t > 0.9)
        return float((1.0 - t) / 0.1);
    return 1.0f;
}

} // namespace efEffect
