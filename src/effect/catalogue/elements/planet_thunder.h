#pragma once
// The planet thunder: four orange thunder spirals starting 0.2 s apart, each turned a further 10
// degrees, and at 1.4 s two thunder bombs and two explosions at the centre; and the thunder bomb, a
// 0.7 s ball of arcs crawling over a sphere, rays shooting out of it and streak sparks flying off,
// over a cylinder flash.
#include "effect/catalogue/elements/growing_rectangle.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

class CPlanetThunderSpark : public CGrowingRectangleEffect {
public:
    // Left for the holder to register (group 5). Takes over the hidden rectangle, which it reports
    // unchanged for its whole life. The caller starts the first spiral itself.
    CPlanetThunderSpark(double startTime, CBillboard* rectangle, const D3DXVECTOR3& centre);

    // Lasts 3.2 s; the spirals, bombs and explosions it starts live on without it. False at once
    // without a rectangle.
    bool Update(double dt) override;

    int SpiralsStarted() const { return spiralsStarted; }

    static constexpr int spiral_count = 4;

private:
    void GoOff() const;

    D3DXVECTOR3 centre;
    int spiralsStarted = 1;
    one_shots_t moments;
};

class CThunderBomb : public CCatalogueEffect {
public:
    // Registered in group 16; the cylinder flash comes at once.
    CThunderBomb(const D3DXVECTOR3& centre, float size);

    // Arcs every 0.02 s, rays by chance every 0.01 s, streak sparks every 0.005 s; false from 0.7 s.
    bool Update(double dt) override;

    static constexpr double duration = 0.7;

private:
    void SpawnArc(double tau) const;
    void SpawnRay() const;
    void SpawnStreak(std::uint32_t k) const;

    D3DXVECTOR3 centre;
    float size;
};

} // namespace efEffect
