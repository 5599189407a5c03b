#pragma once
// A double spiral of lightning on the ground: two trail beams wind outward from a centre in
// opposite directions, one and a half turns while they reach their full radius, while short bolts
// jump between successive points of each arm and sparks blink along them. The spiral updates and
// draws its two beams itself; the registry never sees them.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/lightning/beam.h"

#include <array>
#include <memory>

namespace efEffect {

class CThunderBeam : public CCatalogueEffect {
public:
    // Registered in group 5. Blue takes the blue strip and sprites, otherwise orange; plain bolts
    // keep the engine's own bolt texture instead of "thunder_04". The arms reach the radius after
    // the duration; the width is the beams' width and the scale of the bolts and sparks.
    CThunderBeam(const D3DXVECTOR3& centre, float phase, bool blue, bool plainBolts, double duration, float width,
                 float radius);

    // Runs the arms until both have finished; until the sparks reach the end of the spiral it also
    // adds arm points, bolts and sparks.
    bool Update(double dt) override;
    bool Draw() override;

    // Arm 0's offset from the centre at a time (arm 1 takes the opposite). Times before the start
    // are not clamped: they lie beyond the centre on the other side.
    D3DXVECTOR3 SpiralPoint(double time) const;
    const CEffectBeam* Arm(int i) const { return arms[std::size_t(i)].get(); }
    bool Stopped() const { return stopped; }

private:
    void AddArmPoints(double dt);
    // One set of bolt values for four bolts, then five spark pairs; true once the last pair's spark
    // has reached the end of the spiral.
    bool Jump(double tau);
    void SpawnBolts(double tau);
    bool SpawnSparkPair(double tau);

    std::array<std::unique_ptr<CEffectBeam>, 2> arms;
    double duration;
    D3DXVECTOR3 centre;
    float width;
    float radius;
    float phase;
    bool blue;
    bool plainBolts;
    bool stopped = false;
};

} // namespace efEffect
