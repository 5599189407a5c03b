#pragma once
// A pillar of light struck by lightning: a 40-unit beam over the point wrapped in four vertical
// bolts and three glows, then nine widening bands at its foot, one every tenth of a second. The
// variant picks the bluish set (beam "beam_00", the bolts' own texture) or the orange one
// ("beam_02", "thunder_04"). Everything is drawn over the scene.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/timeline.h"

namespace efEffect {

class CVeyraSkill7 : public CCatalogueEffect {
public:
    // Registered in group 16. The beam, glows, bolts and sounds wait `delay`; the effect itself
    // does not (a caller that wants its rings and bands late delays the effect). A delay above 0
    // lays a ground glow that covers the wait.
    CVeyraSkill7(const D3DXVECTOR3& position, bool bluish, double delay, float size);

    // The ground rings once at 0.01 s, a band per 0.1 s tick; ends with the ninth band.
    bool Update(double dt) override;

    std::int32_t BandCount() const { return bands; }

private:
    void LayBand() const;

    D3DXVECTOR3 position;
    float size;
    bool bluish;
    std::int32_t bands = 0;
    one_shots_t rings;
};

} // namespace efEffect
