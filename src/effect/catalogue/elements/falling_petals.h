#pragma once
// Falling petals and leaves: a fixed number of textured quads scattered from a point, ten every
// hundredth of a second, each bursting outwards and up, tumbling down to an absolute floor height,
// resting there and fading. The texture names the kind ("sakura", "maple", "ginkgo", "plume",
// "leaf00").
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>
#include <string>

namespace efEffect {

class CSakura : public CCatalogueEffect {
public:
    // The spread is the distance unit of a petal's flight; each petal lives the lifetime times
    // 0.9..1.1; the three-stage motion rests before it fades, the two-stage one drifts to its end.
    // The petals start after the delay. `madeSoFar` counts petals already made (a factory building
    // it in place).
    CSakura(const char* textureName, const D3DXVECTOR3& centre, std::uint32_t colour, float spread, std::int32_t count,
            float floorY, std::int32_t group, bool threeStage, double lifetime, double delay, float size,
            std::int32_t madeSoFar = 0);

    // Ends in the frame that makes its last petal: a count of 0 or below still makes one.
    bool Update(double dt) override;

private:
    void scatter_petal() const;

    std::string textureName;
    double lifetime;
    D3DXVECTOR3 centre;
    float size;
    std::uint32_t colour;
    float spread;
    std::int32_t count;
    std::int32_t made;
    float floorY;
    std::int32_t group;
    bool threeStage;
};

// A hundred-petal kind of shower: "sakura" petals in group 5, two-stage.
void SpawnSakuraPetals(const D3DXVECTOR3& centre, float size, std::uint32_t colour, float spread, std::int32_t count,
                       float floorY, double lifetime, double delay);

// Id 393: the area healing of the scale and height, then three waves of leaves 0.2 s apart.
void SpawnSakura(const D3DXVECTOR3& position, float scale, float height);

} // namespace efEffect
