#pragma once
// Vertical lightning striking the ground, built from the engine's bolts and thunder balls: the
// storm of 35 strikes on a 6 x 6 grid, the single strike with its ring and, when delayed, a glow
// gathering where it will fall, and the ball burst alone.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"

#include <array>
#include <cstdint>

namespace efEffect {

class CThunder : public CCatalogueEffect {
public:
    // Group 16; the centre cell (3, 3) counts as struck, so the storm strikes the other 35.
    CThunder(const D3DXVECTOR3& anchor, float strikeHeight, float widthScale, float ringScale);

    // A strike every 0.01 s; false in the update of the last grid strike (later ones due in that
    // frame are dropped).
    bool Update(double dt) override;

private:
    // A free cell drawn at random; after 10,000 pairs on struck cells a point of the disc of
    // radius 18 instead, not counted.
    D3DXVECTOR3 StrikePoint();
    void Strike();

    D3DXVECTOR3 anchor;
    float widthScale;
    float ringScale;
    // Row i, column j at 6 i + j; 1 once struck.
    std::array<std::int32_t, 36> cells{};
    std::int32_t strikeCount = 1;
    float strikeHeight;
};

class CThunderVolt : public CCatalogueEffect {
public:
    // Group 5, starting at its start time; everything it shows waits `delay` and is made here.
    // Orange bolts take "thunder_04", blue ones the engine's own texture; a delay above 0 adds the
    // charge glow.
    CThunderVolt(const D3DXVECTOR3& anchor, bool blue, double delay, double startTime, float scale);

    // Ends with its hidden rectangle, a second after the delay.
    bool Update(double dt) override;
    // The rectangle twice as wide, once its delay has run.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    owned_particle_t rectangle;
};

// `count` engine bolts (three unless told) of a second from the top through the middle to the foot,
// the first of the width and the others half as wide, with tapered ends, after the delay; the
// bolts' own texture without a texture name.
void SpawnThunderBolts(const D3DXVECTOR3& top, const D3DXVECTOR3& foot, float width, double delay,
                       const char* texture, int count = 3);

// "ef153" and a blue thunder ball of radius 5.5 + 1.5 scale for half a second.
void SpawnThunderBallBurst(const D3DXVECTOR3& position, float scale);

// A "circle_11" ring growing to the size along a square root and fading over its last 30 %; no
// depth test. False when refused.
bool SpawnThunderRing(const D3DXVECTOR3& position, std::uint32_t colour, float size, double lifetime);

} // namespace efEffect
