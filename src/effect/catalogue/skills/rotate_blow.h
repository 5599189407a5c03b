#pragma once
// The spinning blow of the weapon skills: two textured funnels turn about the target while white
// wind rings climb through them and a fountain of sparks sprays upwards, over a ground shock ring
// and a ring of smoke at the start; red or blue.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CRotateBlow : public CCatalogueEffect {
public:
    // Registered in group 16; the funnels, shock rings and smoke ring are made at once.
    CRotateBlow(const D3DXVECTOR3& position, bool blue, double duration, float sparkScale, float ringScale);

    // A wind ring every 0.025 s (none at the time 0) and a spark every 0.01 s while the frame began
    // in the first half of the duration; every tick of a frame counts, the ones of the frame that
    // crosses a limit too. Ends 0.3 s before the duration.
    bool Update(double dt) override;

private:
    void spawn_wind_ring(double progress) const;
    void spawn_spark() const;

    double duration;
    D3DXVECTOR3 position;
    float sparkScale;
    float ringScale;
    std::uint32_t colour;
    bool blue;
};

// Two blue "circle_11" ground circles (the second 0.08 s late), a white "circle_04" one, a blue
// rotate blow of 0.9 s and its sounds.
void SpawnRotateBlow(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
