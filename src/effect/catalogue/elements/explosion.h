#pragma once
// The large fire explosion: six nested dome shells, a ground ring and three twisting flame
// cylinders that live 1.5 s, an optional flash ring and glowing band, and wind swirls rising for
// 0.75 s. Its colours come from a palette picked by a variant; and the recipes that start it or
// share its colours (the blast, the fire impact and the fire impact with slashes).
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

struct SEffectRequest;

namespace efEffect {

// The five colours of an explosion: the dark swirl, the ring, the flame, the third and the sixth
// shell.
struct explosion_palette_t {
    std::uint32_t darkSwirl;
    std::uint32_t ring;
    std::uint32_t flame;
    std::uint32_t shell3;
    std::uint32_t shell6;
};

// Variants 1, 4, 5 and 7 have their own palettes; every other number takes the default one.
explosion_palette_t ExplosionPalette(std::int32_t variant);

// A flash alpha: trunc(k x F) for F above 0, at most 255; 0 for F of 0, below or not a number.
std::uint32_t ExplosionFlashAlpha(float k, float flashLevel);

class CExplosion : public CCatalogueEffect {
public:
    // Stores its fields; makes nothing and plays nothing until its first update.
    CExplosion(const D3DXVECTOR3& position, bool withSound, float flashLevel, std::int32_t variant, float size);

    // The first update builds the shells, ring, cylinders, the flash (for a level above 0) and
    // plays "ef929b", "ef078b", "ef079" when asked; every 0.1 s tick after makes a pair of swirls.
    // Ends at 0.75 s.
    bool Update(double dt) override;

    const explosion_palette_t& Palette() const { return palette; }
    bool Started() const { return started; }

private:
    void Build();
    void SendSwirls() const;

    D3DXVECTOR3 position;
    float size;
    bool withSound;
    float flashLevel;
    std::int32_t variant;
    bool started = false;
    explosion_palette_t palette{};
};

// A flat "ball_03" glow of fire lying on the ground in group 5, rising and sinking in its 0.66 s.
void SpawnFireGlow(const D3DXVECTOR3& position, float size);
// The blast of ids 264 and 383: a ground ring and two glows under an explosion of the request's
// size.
void SpawnExplosionBlast(const SEffectRequest& request);
// The fire impact of 288: a flash, fire streaks, two rings, a ball burst and a fire ball, with
// "sb002", "sb005", "ef061".
void SpawnFireImpact(const D3DXVECTOR3& position, float size);
// The same with twelve red slashes after the streaks, and "ef060" after the others (289).
void SpawnFireImpactSlash(const D3DXVECTOR3& position, float size);

} // namespace efEffect
