#pragma once
// The dark spell: violet and white motes are drawn in from all sides towards a point while two
// pairs of glowing balls swell there; when its time is up the point collapses into black holes
// with a flash. The violet burst shares its palette.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CDarkMagic : public CCatalogueEffect {
public:
    // The balls, the sixty motes and the opening sounds come at once; the collapse makes
    // `holeCount` small black holes over a disc of radius `size` facing the camera (none for 0 or
    // fewer), the big spell adds a white ring and three more sounds.
    CDarkMagic(const D3DXVECTOR3& position, bool extraSounds, std::int32_t holeCount, bool big, float size,
               double duration);

    // Live until the time reaches the duration; that update collapses the point and ends.
    bool Update(double dt) override;

private:
    void collapse() const;

    double duration;
    D3DXVECTOR3 position;
    float size;
    bool extraSounds;
    std::int32_t holeCount;
    bool big;
};

// The violet burst: a ring of slashes, rings of circles and 32 violet sparks.
void SpawnPurpleBurst(const D3DXVECTOR3& position, float scale);

// The violet burst's sparks in another colour: 32 "ball_02" sparks within 0.8 scales of the
// point, each drifting out from half to nine tenths of its offset over 0.4 s while it grows to
// its size, starting up to 0.2 s late. Each draws its heading, reach, size and then its delay,
// the delay even when the spark was refused.
inline constexpr int purple_burst_spark_count = 32;
void SpawnPurpleBurstSparks(const D3DXVECTOR3& position, std::uint32_t colour, float scale);

} // namespace efEffect
