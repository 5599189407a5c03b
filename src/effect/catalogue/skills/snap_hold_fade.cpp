#include "effect/catalogue/skills/snap_hold_fade.h"

float EaseSnapHoldFade(double x)
{
    if (x < 0.05)
        return float(x / 0.05);
    if (x <= 0.7)
        return 1.0f;
    return float((1.0 - x) / 0.3);
}
