#pragma once
// A burst of fire on the ground at one point: for half a second a dense stream of rising smoke,
// glowing balls hopping outwards one by one, and two flaring ground rings each with a squatting
// wall of flame. The smoke and the flames take the fire colour, the balls their own. It plays no
// sound: its callers do. The fire bomb (fire_bomb.h) is the same burst on a longer timeline.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>

namespace efEffect {

class CFire : public CCatalogueEffect {
public:
    // A ring radius of 0 or less makes no rings or walls; a ball interval or count of 0 no balls.
    // With the overlay flag the smoke, rings and walls go to group 3 instead of 5 (the balls stay
    // in 5).
    CFire(const D3DXVECTOR3& position, float smokeSize, float ringRadius, float ballSize, float ballSpread,
          std::int32_t ballCount, std::uint32_t fireColour, std::uint32_t ballColour, bool overlay,
          double ballInterval, double ballLifetime);

    // Smoke every 0.01 s, a ball every ball interval up to the count, the rings; the update that
    // reaches the end emits its ticks and then answers false.
    bool Update(double dt) override;

    const D3DXVECTOR3& Position() const { return position; }

protected:
    // What tells a burst's timeline from another's.
    struct timeline_t {
        double ringPeriod;
        std::int32_t ringCount;
        double duration;
        // Smoke, rings and walls drawn over the scene (no depth test).
        bool drawnOver;
    };

    CFire(const timeline_t& timeline, const D3DXVECTOR3& position, float smokeSize, float ringRadius, float ballSize,
          float ballSpread, std::int32_t ballCount, std::uint32_t fireColour, std::uint32_t ballColour, bool overlay,
          double ballInterval, double ballLifetime);

private:
    void smoke() const;
    void ball() const;
    void ring() const;
    std::int32_t group() const { return overlay ? 3 : 5; }

    CEffectAssets assets;
    timeline_t timeline;
    D3DXVECTOR3 position;
    float smokeSize;
    float ringRadius;
    std::int32_t rings = 0;
    double ballInterval;
    double ballLifetime;
    float ballSize;
    float ballSpread;
    std::int32_t balls = 0;
    std::int32_t ballCount;
    std::uint32_t fireColour;
    std::uint32_t ballColour;
    bool overlay;
};

} // namespace efEffect
