#pragma once
// The charged strike along a direction: a train of shrinking rings runs out towards the target,
// then a spark burst, a cold thrust, a stream of coloured balls and three rings that come back.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CGodPower : public CCatalogueEffect {
public:
    // Group 16; registers itself and sends out its approach rings 0.15 s apart, the odd ones with
    // "ef109" and "ef70z". It is silent until the last ring has started (0.15 s a ring).
    CGodPower(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, std::int32_t rings, float scale);

    // Ends once its 24 balls and 3 return rings are made, one ball per 0.02 s and one ring per 0.1 s.
    bool Update(double dt) override;

    double Duration() const { return duration; }
    const D3DXVECTOR3& Direction() const { return direction; }
    std::int32_t BallsMade() const { return ballsMade; }
    std::int32_t RingsMade() const { return ringsMade; }

private:
    void SendApproachRing(std::int32_t i) const;
    void SendBall();
    void SendReturnRing();

    double duration;
    D3DXVECTOR3 position;
    D3DXVECTOR3 direction;
    float scale;
    std::int32_t ballsMade = 0;
    std::int32_t ringsMade = 0;
    one_shots_t strike;
};

} // namespace efEffect
