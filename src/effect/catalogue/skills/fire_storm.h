#pragma once
// The fire tornado: three shock rings on the ground, a column of wind pieces climbing in two turns,
// rising smoke all round it and six bursts of fire sparks, red or blue. Other effects raise one
// under their blasts.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CFireStorm : public CCatalogueEffect {
public:
    // Group 16; registers itself. The tornado has trunc(36 x scale) steps, five per 0.02 s, and the
    // storm lives 0.4 s plus 0.004 s a step.
    CFireStorm(const D3DXVECTOR3& position, bool blue, float scale);

    bool Update(double dt) override;

    float Scale() const { return scale; }
    bool Blue() const { return blue; }
    std::int32_t Pieces() const { return pieces; }
    std::int32_t PiecesMade() const { return piecesMade; }
    std::uint32_t BurstsMade() const { return burstsMade; }

private:
    void LayRings() const;
    void LayTornadoStep();
    void LaySmoke() const;
    void LayBurst();

    D3DXVECTOR3 position;
    float scale;
    float radius;
    float height;
    std::int32_t piecesMade = 0;
    std::int32_t pieces;
    std::uint32_t burstsMade = 0;
    bool blue;
    bool started = false;
};

// A red storm at the request's position, a seventh of its scale; answers it (registered).
CFireStorm* SpawnFireStorm(const SEffectRequest& request);

// A flash shooting up from its base while it narrows, and eight sparks thrown up and out of it
// that fall back; the colours of the variant.
void SpawnFireStormSparks(const D3DXVECTOR3& position, bool blue, float width, float height, double lifetime);

} // namespace efEffect
