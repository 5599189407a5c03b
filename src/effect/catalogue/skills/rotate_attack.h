#pragma once
// The whirling attack round a point: two funnel bands turning opposite ways, the rotate hit, and
// a ring of slashes every tenth of a second. Its constructor is also a piece of other skills.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {

class CRotateAttack : public CCatalogueEffect {
public:
    // Registered in group 16; the two bands (lasting the duration) and the rotate hit (0.3 s
    // shorter) are made at once.
    CRotateAttack(const D3DXVECTOR3& position, std::uint32_t ringColour, std::uint32_t bandColour,
                  std::uint32_t hitColour, double duration, float size, float hitSize);

    // A ring of slashes per 0.1 s tick, the ticks of the ending frame included; ends 0.3 s before
    // the duration.
    bool Update(double dt) override;

private:
    double duration;
    D3DXVECTOR3 position;
    float size;
    std::uint32_t ringColour;
};

// A funnel band (12 sides, wide rim on top, faint towards it) of the given scale turning by the
// angle over its lifetime, in draw group 5. A band whose mesh cannot be made stays registered
// without texture or tweens; null only when no band was made.
CEffectModel* SpawnSpinBand(const D3DXVECTOR3& position, std::uint32_t colour, float width, float height, float turn,
                            double lifetime);

// Ids 182 and 240: red rings and a flash on the ground and one rotate attack.
void SpawnRotateAttack_182(const D3DXVECTOR3& position, float size);
// Ids 241 and 242: 182's attack and a second, wider one.
void SpawnRotateAttack_241(const D3DXVECTOR3& position, float size);

} // namespace efEffect
