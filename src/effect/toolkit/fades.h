#pragma once
// Whole-screen colour fades and the field-fade marker that big attacks and spells run around
// themselves.
#include "effect/toolkit/spawned_effect.h"
#include "effect/toolkit/tween.h"

#include <cstdint>

namespace efEffect {

// One colour over the whole back buffer; its alpha rises, holds and falls over the lifetime.
class CScreenFade : public CSpawnedEffect {
public:
    // Registered in group 8; fadeIn and fadeOut are fractions of the lifetime.
    CScreenFade(double lifetime, double fadeIn, double fadeOut, std::uint32_t colour);

    bool Update(double dt) override;
    bool Draw() override;
    // The fill colour at the current time: the colour's alpha scaled by the envelope, truncated.
    std::uint32_t CurrentColour() const;

    double lifetime;
    std::uint32_t colour;
    std::uint32_t alpha;
    SFloatTween alphaTween;
};

// Runs for a delay plus a duration and moves the field's brightness (which the field's drawing
// reads) to the value the field fades to. It starts from the
// brightness the field has when the delay is over, and the field keeps the value reached.
class CFieldFade : public CSpawnedEffect {
public:
    // Registered in group 16.
    CFieldFade(double duration, float targetValue, double delay);

    bool Update(double dt) override;

    double duration;
    double delay;
    float startValue = 1.0f;
    float targetValue;

private:
    bool begun_ = false;
};

CScreenFade* SpawnScreenFade(double lifetime, double fadeIn, double fadeOut, std::uint32_t colour);
// Null, and nothing made, when both the duration and the delay are 0.
CFieldFade* SpawnFieldFade(double duration, float targetValue, double delay);

} // namespace efEffect
