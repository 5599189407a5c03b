#pragma once
// A fire (short flames) or smoke (slow, tall puffs) source on the floor that emits one rising
// particle every 0.06 s until its holder stops it. It is made unregistered and handed back: the
// holder registers it or runs it itself, stops it and deletes it.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CGroundFire : public CCatalogueEffect {
public:
    CGroundFire(const D3DXVECTOR3& position, std::uint32_t colour, bool flameMode, float size, float height);

    // A colour without alpha stops the source.
    void SetColor(std::uint32_t argb) override;
    // 0 stops the source.
    void SetActive(std::int32_t value) override;
    // Emits this frame's ticks, then answers false once the source was stopped.
    bool Update(double dt) override;

    bool stopped() const { return stopRequest; }

private:
    D3DXVECTOR3 position;
    float size;
    float height;
    std::uint32_t colour;
    bool flameMode;
    bool stopRequest = false;
};

// The seconds of age the source's new particles start with: its second reserved word read as a
// float (0 but while the factory runs the source ahead).
double GroundFireStartAge(const CEffect& source);

// One particle rising from a disc of the size around the origin, starting aged by `startAge`: a
// flame in group 5, a smoke puff in group 2.
void EmitGroundFlame(const D3DXVECTOR3& origin, std::uint32_t colour, float size, float height, double lifetime,
                     double startAge);
void EmitGroundSmoke(const D3DXVECTOR3& origin, std::uint32_t colour, float size, float height, double lifetime,
                     double startAge);

} // namespace efEffect
